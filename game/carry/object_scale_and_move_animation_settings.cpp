/*
 * Builds one sequence that moves and scales an object together. The overload taking a parent
 * reparents the object first, then delegates to the other, which joins the scale tween to the
 * travel sequence.
 */
#include "game/carry/object_scale_and_move_animation_settings.h"

namespace seaside {

Sequence ObjectScaleAndMoveAnimationSettings::CreateAnimation(Transform& objectTransform,
                                                               const Vector3& finalLocalPosition,
                                                               const Vector3& finalLocalRotation) const {
    const Sequence travel =
        TravelAnimationSettings.CreateLocalMoveSequence(objectTransform, finalLocalPosition, finalLocalRotation);
    // Inserted at time 0 instead of appended, so scaling runs during the flight and not after it.
    return travel.Insert(0, ScaleAnimationSettings.CreateScaleTween(objectTransform));
}

Sequence ObjectScaleAndMoveAnimationSettings::CreateAnimation(Transform* newParent, Transform& objectTransform,
                                                               const Vector3& finalLocalPosition,
                                                               const Vector3& finalLocalRotation) const {
    // Must come before the sequence is built, because the final position and rotation are local to
    // the new parent. Keeping the world pose lets the flight start where the object is now,
    // without a jump.
    objectTransform.SetParent(newParent, /*keepWorldPose=*/true);
    return CreateAnimation(objectTransform, finalLocalPosition, finalLocalRotation);
}

SEASIDE_REGISTER(ObjectScaleAndMoveAnimationSettings) {
    t.Field("TravelAnimationSettings", &ObjectScaleAndMoveAnimationSettings::TravelAnimationSettings)
        .Field("ScaleAnimationSettings", &ObjectScaleAndMoveAnimationSettings::ScaleAnimationSettings);
}

}  // namespace seaside
