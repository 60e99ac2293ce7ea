/*
 * Builds a scale tween from the stored target and duration; each call makes a new tween and leaves
 * the settings unchanged.
 */
#include "game/presentation/object_scale_animation_settings.h"

#include "engine/tween/tweens.h"

namespace seaside {

Tween ObjectScaleAnimationSettings::CreateScaleTween(Transform& objectTransform) const {
    Tween tween = Tweens::Scale(objectTransform, TargetScale, Duration);
    // One easing is applied, never both: Ease is ignored while UseCurve is true, and Curve while
    // it is false.
    return UseCurve ? tween.SetEase(Curve) : tween.SetEase(Ease);
}

SEASIDE_REGISTER(ObjectScaleAnimationSettings) {
    t.Field("TargetScale", &ObjectScaleAnimationSettings::TargetScale)
        .Field("Duration", &ObjectScaleAnimationSettings::Duration)
        .Field("UseCurve", &ObjectScaleAnimationSettings::UseCurve)
        .Field("Ease", &ObjectScaleAnimationSettings::Ease)
        .Field("Curve", &ObjectScaleAnimationSettings::Curve);
}

}  // namespace seaside
