#pragma once
// ObjectTravelAnimationSettings: how a carried object flies into a slot, embedded in stacks and
// stations. CreateLocalMoveSequence builds the flight as one sequence (position part joined with
// a rotation part, the whole eased by Ease or Curve); it starts by itself on the next tween update.
#include <cstdint>

#include "engine/core/registry.h"
#include "engine/easing/ease.h"
#include "engine/math/animation_curve.h"
#include "engine/math/math.h"
#include "engine/tween/tween.h"

namespace seaside {

class Transform;

enum class TravelType : std::int32_t {
    Jump = 0,   // hops to the slot: AnimCount jumps of height AnimPower
    Move = 1,   // a straight move
    Spawn = 2,  // appears in the slot at once and pops: a scale punch of AnimPower, AnimCount oscillations
};

template <>
struct EnumNames<TravelType> {
    static constexpr bool defined = true;
    static constexpr std::pair<TravelType, const char*> values[] = {
        {TravelType::Jump, "Jump"}, {TravelType::Move, "Move"}, {TravelType::Spawn, "Spawn"}};
};

struct ObjectTravelAnimationSettings {
    SEASIDE_RECORD(ObjectTravelAnimationSettings)

public:
    seaside::TravelType travelType = seaside::TravelType::Jump;
    float duration = 1.0f;          // seconds of the position part
    float rotationDuration = 1.0f;  // seconds of the rotation part
    float animPower = 1.0f;         // jump height or punch strength
    int animCount = 1;              // jumps or punch oscillations
    bool useCurve = false;
    seaside::Ease ease = seaside::Ease::Linear;
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);

    // A new sequence bringing the transform to a local position and local Euler rotation (degrees).
    Sequence CreateLocalMoveSequence(Transform& objectTransform, const Vector3& finalLocalPosition,
                                     const Vector3& finalLocalRotation) const;
};

}  // namespace seaside
