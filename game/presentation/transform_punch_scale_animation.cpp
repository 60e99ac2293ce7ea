/*
 * Builds one scale punch tween on demand, caches it in _tween and replays that same tween on each
 * Play().
 */
#include "game/presentation/transform_punch_scale_animation.h"

#include "engine/tween/tweens.h"

namespace seaside {

Tween TransformPunchScaleAnimation::GetTween() {
    // The settings are read only while building, so values changed later take effect once the old
    // tween is no longer active.
    if (!_tween.IsActive()) {
        Transform& target = _targetTransform ? *_targetTransform : GetTransform();
        // Auto-kill is off so the finished tween can be restarted; OnDestroy() ends it instead.
        _tween = Tweens::PunchScale(target, _scale, _duration, _vibrato, _elasticity).SetAutoKill(false);
    }
    return _tween;
}

void TransformPunchScaleAnimation::Play() {
    GetTween().Pause().Restart();
}

SEASIDE_REGISTER(TransformPunchScaleAnimation) {
    t.Field("_targetTransform", &TransformPunchScaleAnimation::_targetTransform)
        .Field("_duration", &TransformPunchScaleAnimation::_duration)
        .Field("_scale", &TransformPunchScaleAnimation::_scale)
        .Field("_vibrato", &TransformPunchScaleAnimation::_vibrato)
        .Field("_elasticity", &TransformPunchScaleAnimation::_elasticity)
        .Method("Play", &TransformPunchScaleAnimation::Play);
}

}  // namespace seaside
