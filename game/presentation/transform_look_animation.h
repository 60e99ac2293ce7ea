#pragma once
// TransformLookAnimation: turns _targetTransform toward _lookAtTransform's current position (or a
// given point) over _duration, within _axisConstraint, eased by _easeCurve when _useAnimationCurve,
// else by _ease. Play() does nothing without a look-at transform.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/easing/ease.h"
#include "engine/math/animation_curve.h"
#include "engine/tween/tween_types.h"

namespace seaside {

class TransformLookAnimation : public Component {
    SEASIDE_TYPE(TransformLookAnimation, Component)

public:
    void Play();
    void Play(const Vector3& lookAtPoint);
    void Setup(Transform* target, Transform* lookAt, float duration) {
        _targetTransform = target;
        _lookAtTransform = lookAt;
        _duration = duration;
    }

private:
    Ref<Transform> _targetTransform;
    Ref<Transform> _lookAtTransform;
    bool _useAnimationCurve = false;
    AnimationCurve _easeCurve;
    Ease _ease = Ease::InOutSine;
    float _duration = 1;
    AxisConstraint _axisConstraint = AxisConstraint::None;
};

}  // namespace seaside
