#pragma once
// ObjectScaleAnimationSettings: how an object scales to TargetScale over Duration, eased by Curve
// when UseCurve, else by Ease. Defaults: to half size in 1 s, linearly.
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/easing/ease.h"
#include "engine/math/animation_curve.h"
#include "engine/tween/tween.h"

namespace seaside {

struct ObjectScaleAnimationSettings {
    SEASIDE_RECORD(ObjectScaleAnimationSettings)

public:
    Vector3 TargetScale{0.5f, 0.5f, 0.5f};
    float Duration = 1;
    bool UseCurve = false;
    seaside::Ease Ease = seaside::Ease::Linear;
    AnimationCurve Curve = AnimationCurve::Linear(0, 0, 1, 1);

    Tween CreateScaleTween(Transform& objectTransform) const;
};

}  // namespace seaside
