#pragma once
// AssistantCannedFishStorerBehaviour: fetches fish from the coast or a passive-income spot and hands
// them in at the canning machine's input (_cannedFishPlaceReceiver). It waits where it stood at its
// first frame.
#include "game/assistants/coast_fed_assistant_behaviour.h"
#include "game/stations/canned_fish_maker.h"

namespace seaside {

class AssistantCannedFishStorerBehaviour final : public StationFeeder<AssistantCannedFishStorerBehaviour, CannedFishMaker_Receiver> {
    SEASIDE_TYPE(AssistantCannedFishStorerBehaviour, CoastFedAssistantBehaviour)

public:
    static constexpr const char* kDestinationPlace = "canning machine";
};

}  // namespace seaside
