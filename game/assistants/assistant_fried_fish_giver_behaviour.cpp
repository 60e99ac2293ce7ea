/*
 * Ties the shared assistant machine to the cooking output it fetches from.
 */
#include "game/assistants/assistant_fried_fish_giver_behaviour.h"

#include "engine/core/registry.h"
#include "game/assistants/assistant_places.h"

namespace seaside {

// An authored _defaultPosition is overwritten here with the current position, because false is
// passed.
void AssistantFriedFishGiverBehaviour::Start() { StartMachine(*this, /*keepAuthoredDefaultPosition=*/false); }

bool AssistantFriedFishGiverBehaviour::CookingPlaceAvailability() const { return AssistantPlaces::GiverAvailable(_cookingPlaceGiver.Get()); }

// With no giver set, WalkTo gets a null point and returns false.
bool AssistantFriedFishGiverBehaviour::GoToCookingPlace() {
    const auto* place = _cookingPlaceGiver.Get();
    return WalkTo(place ? place->AssistantPoint() : nullptr, "cooking place");
}

SEASIDE_REGISTER(AssistantFriedFishGiverBehaviour) { t.Field("_cookingPlaceGiver", &AssistantFriedFishGiverBehaviour::_cookingPlaceGiver); }

}  // namespace seaside
