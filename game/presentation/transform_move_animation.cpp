/*
 * Starts a tween that moves a transform to a destination, with chosen axes left out. Play()
 * samples the destination once and does nothing without one; the overload builds the tween.
 */
#include "game/presentation/transform_move_animation.h"

#include "engine/tween/tweens.h"

namespace seaside {

void TransformMoveAnimation::Play() {
    if (!_destination) return;
    Play(_destination->Position());
}

void TransformMoveAnimation::Play(const Vector3& position) {
    Transform& target = _targetTransform ? *_targetTransform : GetTransform();
    const Vector3 from = target.Position();
    // An ignored axis keeps the target's coordinate from the moment of the call. Going from (1, 2,
    // 3) to (5, 6, 7) with y ignored ends at (5, 2, 7).
    const Vector3 to{(_ignoredAxis & X) ? from.x : position.x, (_ignoredAxis & Y) ? from.y : position.y,
                     (_ignoredAxis & Z) ? from.z : position.z};
    // RaiseComplete hangs on the tween's completion, so a Play() that returned early for lack of a
    // destination does not lead to it.
    Tween tween = Tweens::Move(target, to, _duration).OnComplete(this, &TransformMoveAnimation::RaiseComplete);
    if (_useAnimationCurve) tween.SetEase(_easeCurve);
    else tween.SetEase(_ease);
}

SEASIDE_REGISTER(TransformMoveAnimation) {
    t.Field("_targetTransform", &TransformMoveAnimation::_targetTransform)
        .Field("_destination", &TransformMoveAnimation::_destination)
        .Field("_useAnimationCurve", &TransformMoveAnimation::_useAnimationCurve)
        .Field("_easeCurve", &TransformMoveAnimation::_easeCurve)
        .Field("_ease", &TransformMoveAnimation::_ease)
        .Field("_duration", &TransformMoveAnimation::_duration)
        .Field("_ignoredAxis", &TransformMoveAnimation::_ignoredAxis)
        .Method("Play", static_cast<void (TransformMoveAnimation::*)()>(&TransformMoveAnimation::Play));
}

}  // namespace seaside
