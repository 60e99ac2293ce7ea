#pragma once
// AssistantRawFishGiverBehaviour: fetches fish from the coast or a passive-income spot and hands
// them in at the cooking place's input (_cookingPlaceReceiver). It waits where it stood at its first
// frame.
#include "game/assistants/coast_fed_assistant_behaviour.h"
#include "game/stations/cooking_place.h"

namespace seaside {

class AssistantRawFishGiverBehaviour final : public StationFeeder<AssistantRawFishGiverBehaviour, CookingPlace_Receiver> {
    SEASIDE_TYPE(AssistantRawFishGiverBehaviour, CoastFedAssistantBehaviour)

public:
    static constexpr const char* kDestinationPlace = "cooking place";
};

}  // namespace seaside
