/*
 * Starts a tween that turns a transform toward a point. Play() takes the point from
 * _lookAtTransform and hands over to the overload that builds the tween.
 */
#include "game/presentation/transform_look_animation.h"

#include "engine/tween/tweens.h"

namespace seaside {

void TransformLookAnimation::Play() {
    if (!_lookAtTransform) return;
    // The position is sampled once, so the turn does not follow a look-at transform that moves
    // afterwards.
    Play(_lookAtTransform->Position());
}

void TransformLookAnimation::Play(const Vector3& lookAtPoint) {
    // Without a _targetTransform the component turns its own object.
    Transform& target = _targetTransform ? *_targetTransform : GetTransform();
    Tween tween = Tweens::LookAt(target, lookAtPoint, _duration, _axisConstraint);
    if (_useAnimationCurve) tween.SetEase(_easeCurve);
    else tween.SetEase(_ease);
}

// Play is overloaded, so the cast picks the version without arguments for registration.
SEASIDE_REGISTER(TransformLookAnimation) {
    t.Field("_targetTransform", &TransformLookAnimation::_targetTransform)
        .Field("_lookAtTransform", &TransformLookAnimation::_lookAtTransform)
        .Field("_useAnimationCurve", &TransformLookAnimation::_useAnimationCurve)
        .Field("_easeCurve", &TransformLookAnimation::_easeCurve)
        .Field("_ease", &TransformLookAnimation::_ease)
        .Field("_duration", &TransformLookAnimation::_duration)
        .Field("_axisConstraint", &TransformLookAnimation::_axisConstraint)
        .Method("Play", static_cast<void (TransformLookAnimation::*)()>(&TransformLookAnimation::Play));
}

}  // namespace seaside
