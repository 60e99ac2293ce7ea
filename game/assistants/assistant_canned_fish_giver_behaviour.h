#pragma once
// AssistantCannedFishGiverBehaviour: fetches cans from the canning machine's output
// (_cannedFishGiver) and stocks one shelf (_shelf). It waits where it stood at its first frame;
// holding products while the shelf is full, it waits there and delivers once the shelf has room.
#include "game/assistants/shelf_supplier_assistant_behaviour.h"
#include "game/stations/canned_fish_maker.h"

namespace seaside {

class AssistantCannedFishGiverBehaviour final : public StationShelfSupplier<AssistantCannedFishGiverBehaviour, CannedFishMaker_Giver> {
    SEASIDE_TYPE(AssistantCannedFishGiverBehaviour, ShelfSupplierAssistantBehaviour)

public:
    static constexpr const char* kSourcePlace = "canning machine";
};

}  // namespace seaside
