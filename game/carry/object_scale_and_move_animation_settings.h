#pragma once
// ObjectScaleAndMoveAnimationSettings: an object flies to a place (the travel settings) while it
// scales (the scale settings), both starting together: a driver jumping into a car and shrinking.
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "game/carry/object_travel_animation_settings.h"
#include "game/presentation/object_scale_animation_settings.h"

namespace seaside {

struct ObjectScaleAndMoveAnimationSettings {
    SEASIDE_RECORD(ObjectScaleAndMoveAnimationSettings)

public:
    ObjectTravelAnimationSettings TravelAnimationSettings;
    ObjectScaleAnimationSettings ScaleAnimationSettings;

    // The travel's local-move sequence to the final local pose, with the scale tween joined at its
    // start. finalLocalRotation is in Euler degrees.
    Sequence CreateAnimation(Transform& objectTransform, const Vector3& finalLocalPosition,
                             const Vector3& finalLocalRotation) const;
    // The same after moving the object under newParent, keeping its world pose.
    Sequence CreateAnimation(Transform* newParent, Transform& objectTransform, const Vector3& finalLocalPosition,
                             const Vector3& finalLocalRotation) const;
};

}  // namespace seaside
