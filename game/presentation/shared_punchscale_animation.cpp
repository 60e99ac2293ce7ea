/*
 * Builds the scale punch that the base class keeps for each registered transform. The settings are
 * read when a tween is made, not when Animate() restarts it, so later changes do not reach this
 * code's earlier tweens.
 */
#include "game/presentation/shared_punchscale_animation.h"

#include "engine/tween/tweens.h"

namespace seaside {

Tween SharedPunchscaleAnimation::CreateTween(Transform& transform) {
    Tween tween = Tweens::PunchScale(transform, _punchScale, _duration, _vibrato, _elasticity);
    return _useCurve ? tween.SetEase(_easeCurve) : tween.SetEase(_ease);
}

SEASIDE_REGISTER(SharedPunchscaleAnimation) {
    t.Field("_duration", &SharedPunchscaleAnimation::_duration)
        .Field("_punchScale", &SharedPunchscaleAnimation::_punchScale)
        .Field("_vibrato", &SharedPunchscaleAnimation::_vibrato)
        .Field("_elasticity", &SharedPunchscaleAnimation::_elasticity)
        .Field("_useCurve", &SharedPunchscaleAnimation::_useCurve)
        .Field("_ease", &SharedPunchscaleAnimation::_ease)
        .Field("_easeCurve", &SharedPunchscaleAnimation::_easeCurve);
}

}  // namespace seaside
