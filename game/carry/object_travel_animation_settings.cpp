/*
 * Turns the settings into one tween sequence for a carried object. travelType picks the position
 * part, the rotation is joined to run alongside it, and one ease is then set on the sequence, not
 * on either part. The caller gets the sequence back and can attach it to the object it moves.
 */
#include "game/carry/object_travel_animation_settings.h"

#include "engine/core/transform.h"
#include "engine/tween/tweens.h"

namespace seaside {

Sequence ObjectTravelAnimationSettings::CreateLocalMoveSequence(Transform& objectTransform,
                                                                const Vector3& finalLocalPosition,
                                                                const Vector3& finalLocalRotation) const {
    Tween position;
    switch (travelType) {
        case TravelType::Jump:
            position = Tweens::LocalJump(objectTransform, finalLocalPosition, animPower, animCount, duration);
            break;
        case TravelType::Move:
            position = Tweens::LocalMove(objectTransform, finalLocalPosition, duration);
            break;
        case TravelType::Spawn:
            // The punch animates scale only, so the position must be set here or the object would
            // stay where it was. This happens during the call, before the tween runs.
            objectTransform.SetLocalPosition(finalLocalPosition);
            position = Tweens::PunchScale(objectTransform, Vector3(animPower), duration, animCount, 1.0f);
            break;
    }
    const Tween rotation = Tweens::LocalRotate(objectTransform, finalLocalRotation, rotationDuration);
    // The parts keep their own lengths: with duration 1 and rotationDuration 0.5, the turn ends
    // halfway along the sequence's eased timeline.
    const Sequence sequence = Tweens::NewSequence().Append(position).Join(rotation);
    if (useCurve) {
        sequence.SetEase(curve);
    } else {
        sequence.SetEase(ease);
    }
    return sequence;
}

// The registered names are separate strings, so renaming a member leaves them unchanged.
SEASIDE_REGISTER(ObjectTravelAnimationSettings) {
    t.Field("TravelType", &ObjectTravelAnimationSettings::travelType)
        .Field("Duration", &ObjectTravelAnimationSettings::duration, FieldRange{0, 3600})
        .Field("RotationDuration", &ObjectTravelAnimationSettings::rotationDuration, FieldRange{0, 3600})
        .Field("AnimPower", &ObjectTravelAnimationSettings::animPower)
        .Field("AnimCount", &ObjectTravelAnimationSettings::animCount, FieldRange{0, 1000})
        .Field("UseCurve", &ObjectTravelAnimationSettings::useCurve)
        .Field("Ease", &ObjectTravelAnimationSettings::ease)
        .Field("Curve", &ObjectTravelAnimationSettings::curve);
}

}  // namespace seaside
