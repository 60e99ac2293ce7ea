/*
 * Ties the shared assistant machine to a canning output, which answers whether there is something
 * to fetch and gives the point to walk to.
 */
#include "game/assistants/assistant_canned_fish_giver_behaviour.h"

#include "engine/core/registry.h"
#include "game/assistants/assistant_places.h"

namespace seaside {

void AssistantCannedFishGiverBehaviour::Start() { StartMachine(*this, /*keepAuthoredDefaultPosition=*/false); }

bool AssistantCannedFishGiverBehaviour::CannedFishPlaceAvailability() const { return AssistantPlaces::GiverAvailable(_cannedFishGiver.Get()); }

// An unset giver becomes a null point, so WalkTo logs it and returns false.
bool AssistantCannedFishGiverBehaviour::GoToCannedFishPlace() {
    const auto* place = _cannedFishGiver.Get();
    return WalkTo(place ? place->AssistantPoint() : nullptr, "canning machine");
}

SEASIDE_REGISTER(AssistantCannedFishGiverBehaviour) { t.Field("_cannedFishGiver", &AssistantCannedFishGiverBehaviour::_cannedFishGiver); }

}  // namespace seaside
