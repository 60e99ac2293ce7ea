#pragma once
// AssistantFriedFishGiverBehaviour: fetches fried fish from the cooking place's output
// (_cookingPlaceGiver) and stocks one shelf (_shelf). It waits where it stood at its first frame;
// holding products while the shelf is full, it waits there and delivers once the shelf has room.
#include "game/assistants/shelf_supplier_assistant_behaviour.h"
#include "game/stations/cooking_place.h"

namespace seaside {

class AssistantFriedFishGiverBehaviour final : public StationShelfSupplier<AssistantFriedFishGiverBehaviour, CookingPlace_Giver> {
    SEASIDE_TYPE(AssistantFriedFishGiverBehaviour, ShelfSupplierAssistantBehaviour)

public:
    static constexpr const char* kSourcePlace = "cooking place";
};

}  // namespace seaside
