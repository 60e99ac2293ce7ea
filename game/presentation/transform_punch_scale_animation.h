#pragma once
// TransformPunchScaleAnimation: a punch of _targetTransform's scale by _scale over _duration; the
// tween is made on first use and kept, and Play() restarts it from the beginning.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"

namespace seaside {

class TransformPunchScaleAnimation : public Component {
    SEASIDE_TYPE(TransformPunchScaleAnimation, Component)

public:
    void Play();
    void Setup(Transform* target, const Vector3& scale, float duration) {
        _targetTransform = target;
        _scale = scale;
        _duration = duration;
    }

    void OnDestroy() override { _tween.Kill(); }

protected:
    virtual Tween GetTween();

private:
    Ref<Transform> _targetTransform;
    float _duration = 0.2f;
    Vector3 _scale{0.2f, 0.2f, 0.2f};
    int _vibrato = 1;
    float _elasticity = 1;
    Tween _tween;
};

}  // namespace seaside
