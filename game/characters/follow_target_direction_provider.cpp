/*
 * Steers straight along the line between the two positions and sets the intensity from the
 * distance beyond the stopping distance.
 */
#include "game/characters/follow_target_direction_provider.h"

#include "engine/core/registry.h"
#include "game/characters/follow_speed.h"

namespace seaside {

void FollowTargetDirectionProvider::Provide() {
    const Transform* target = FollowTransform();
    CharacterControllerDirection* controller = _controller.Get();
    if (!target || !controller) return;
    const Vector3 offset = target->Position() - controller->GetTransform().Position();
    const float distance = glm::length(offset);
    // A character standing on its target gets no direction instead of a division by zero.
    const Vector3 direction = distance <= 1e-5f ? Vector3{0, 0, 0} : offset / distance;
    controller->SetMoveDirection(direction);  // drops the height
    // The distance includes height: offset (3, 4, 0) measures 5, so a stop at 1 reads the curve at
    // 4.
    controller->SetMoveIntensity(FollowIntensity(_speedByRemainingDistance.Evaluate(distance - _stoppingDistance)));
}

SEASIDE_REGISTER(FollowTargetDirectionProvider) {
    t.Field("_controller", &FollowTargetDirectionProvider::_controller)
        .Field("_speedByRemainingDistance", &FollowTargetDirectionProvider::_speedByRemainingDistance)
        .Field("_stoppingDistance", &FollowTargetDirectionProvider::_stoppingDistance);
}

}  // namespace seaside
