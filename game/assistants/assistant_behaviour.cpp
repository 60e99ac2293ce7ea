/*
 * Turns the decisions of an assistant's state machine into walking orders, carried counts and
 * delivery records. The delivering state compares CarriedCount from one update to the next and
 * passes any drop to RecordDelivered, which adds it to the assistant's own total and raises a
 * gameplay event. Walking goes through the one destination controller; when that is missing, the
 * order is logged and dropped.
 */
#include "game/assistants/assistant_behaviour.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "game/framework/gameplay_events.h"
#include "game/framework/velto_logger.h"

namespace seaside {

bool AssistantBehaviour::HasEnoughFish() const { return CarriedCount() > 0; }

// A missing Staff or stack counts as zero, so the states then see an assistant with empty hands.
int AssistantBehaviour::CarriedCount() const {
    const Staff* staff = _staff.Get();
    const FishStack* stack = staff ? staff->Stack() : nullptr;
    return stack ? stack->ObjectCount() : 0;
}

void AssistantBehaviour::GoToDefaultPosition() {
    CharacterControllerDestination* controller = _destinationController.Get();
    if (!controller) {
        VeltoLogger::Error("Assistant [" + GetGameObject().Name() + "] has no destination controller to walk with!", this);
        return;
    }
    controller->SetDestination(_defaultPosition);
}

bool AssistantBehaviour::WalkTo(const Transform* point, const char* place) {
    CharacterControllerDestination* controller = _destinationController.Get();
    if (!controller) {
        VeltoLogger::Error("Assistant [" + GetGameObject().Name() + "] has no destination controller to walk with!", this);
        return false;
    }
    if (!point) {
        VeltoLogger::Error("Assistant [" + GetGameObject().Name() + "] cannot walk to its " + place +
                               ": it has no assistant point!",
                           this);
        return false;
    }
    controller->SetDestination(point->Position());
    return true;
}

// Zero and negative counts are ignored and raise no event. A stack that goes from 5 to 3 while
// delivering arrives here as 2.
void AssistantBehaviour::RecordDelivered(int products) {
    if (products <= 0) return;
    _deliveries += products;
    GameplayEvents::Current().AssistantDelivered.Raise(GetGameObject().Name(), products);
}

SEASIDE_REGISTER(AssistantBehaviour) {
    t.Field("_destinationController", &AssistantBehaviour::_destinationController)
        .Field("_staff", &AssistantBehaviour::_staff)
        .Field("_defaultPosition", &AssistantBehaviour::_defaultPosition);
}

}  // namespace seaside
