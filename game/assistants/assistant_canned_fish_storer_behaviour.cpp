/*
 * Ties the shared assistant machine to a canning input as its destination, asking it for room and
 * walking to its assistant point.
 */
#include "game/assistants/assistant_canned_fish_storer_behaviour.h"

#include "engine/core/registry.h"
#include "game/assistants/assistant_places.h"

namespace seaside {

void AssistantCannedFishStorerBehaviour::Start() { StartMachine(*this, /*keepAuthoredDefaultPosition=*/false); }

bool AssistantCannedFishStorerBehaviour::CannedFishPlaceAvailability() const { return AssistantPlaces::ReceiverHasRoom(_cannedFishPlaceReceiver.Get()); }

// False means no walk was ordered. GoToDestination ignores this result, so the log is the only
// sign of it.
bool AssistantCannedFishStorerBehaviour::GoToCannedFishPlace() {
    const auto* place = _cannedFishPlaceReceiver.Get();
    return WalkTo(place ? place->AssistantPoint() : nullptr, "canning machine");
}

SEASIDE_REGISTER(AssistantCannedFishStorerBehaviour) { t.Field("_cannedFishPlaceReceiver", &AssistantCannedFishStorerBehaviour::_cannedFishPlaceReceiver); }

}  // namespace seaside
