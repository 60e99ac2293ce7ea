/*
 * Each step moves the destination to the target's present position, then sets the intensity from
 * the distance left. The destination goes first because the controller measures that distance.
 */
#include "game/characters/follow_target_destination_provider.h"

#include "engine/core/registry.h"
#include "game/characters/follow_speed.h"

namespace seaside {

void FollowTargetDestinationProvider::Provide() {
    const Transform* target = FollowTransform();
    CharacterControllerDestination* controller = _controller.Get();
    if (!target || !controller) return;
    controller->SetDestination(target->Position());
    // Negative inside the stopping distance: 0.5 left with a stop at 1 reads the curve at -0.5.
    const float beyondStop = controller->RemainingDistance() - controller->StoppingDistance();
    controller->SetMoveIntensity(FollowIntensity(_speedByRemainingDistance.Evaluate(beyondStop)));
}

SEASIDE_REGISTER(FollowTargetDestinationProvider) {
    t.Field("_controller", &FollowTargetDestinationProvider::_controller)
        .Field("_speedByRemainingDistance", &FollowTargetDestinationProvider::_speedByRemainingDistance);
}

}  // namespace seaside
