/*
 * Ties the shared assistant machine to the cooking input where it hands in fish.
 */
#include "game/assistants/assistant_raw_fish_giver_behaviour.h"

#include "engine/core/registry.h"
#include "game/assistants/assistant_places.h"

namespace seaside {

void AssistantRawFishGiverBehaviour::Start() { StartMachine(*this, /*keepAuthoredDefaultPosition=*/false); }

// An unset receiver reads as having no room.
bool AssistantRawFishGiverBehaviour::CookingPlaceAvailability() const { return AssistantPlaces::ReceiverHasRoom(_cookingPlaceReceiver.Get()); }

// Room is not checked here; an unset receiver gives WalkTo a null point, which is logged and
// returns false.
bool AssistantRawFishGiverBehaviour::GoToCookingPlace() {
    const auto* place = _cookingPlaceReceiver.Get();
    return WalkTo(place ? place->AssistantPoint() : nullptr, "cooking place");
}

SEASIDE_REGISTER(AssistantRawFishGiverBehaviour) { t.Field("_cookingPlaceReceiver", &AssistantRawFishGiverBehaviour::_cookingPlaceReceiver); }

}  // namespace seaside
