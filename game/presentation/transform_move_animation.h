#pragma once
// TransformMoveAnimation: moves _targetTransform to _destination's current position (or a given
// point) over _duration, keeping its own coordinate on every axis set in _ignoredAxis (X = 1, Y = 2,
// Z = 4), eased by _easeCurve when _useAnimationCurve, else by _ease; raises AnimationComplete on
// arrival.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/easing/ease.h"
#include "engine/math/animation_curve.h"

namespace seaside {

class TransformMoveAnimation : public Component {
    SEASIDE_TYPE(TransformMoveAnimation, Component)

public:
    enum Axis : int { X = 1, Y = 2, Z = 4 };

    void Play();
    void Play(const Vector3& position);
    void Setup(Transform* target, Transform* destination, float duration, int ignoredAxis = 0) {
        _targetTransform = target;
        _destination = destination;
        _duration = duration;
        _ignoredAxis = ignoredAxis;
    }

    Event<> AnimationComplete;

private:
    void RaiseComplete() { AnimationComplete.Raise(); }

    Ref<Transform> _targetTransform;
    Ref<Transform> _destination;
    bool _useAnimationCurve = false;
    AnimationCurve _easeCurve;
    Ease _ease = Ease::Linear;
    float _duration = 1;
    int _ignoredAxis = 0;
};

}  // namespace seaside
