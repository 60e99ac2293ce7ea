#pragma once
// AssistantFriedFishGiverBehaviour: fetches fried fish from the cooking place's output
// (_cookingPlaceGiver) and stocks one shelf (_shelf). It waits where it stood at its first frame;
// holding products while the shelf is full, it waits there and delivers once the shelf has room.
#include "engine/core/ref.h"
#include "game/assistants/shelf_supplier_assistant_behaviour.h"
#include "game/assistants/assistant_states.h"
#include "game/stations/cooking_place.h"

namespace seaside {

class AssistantFriedFishGiver_IdleState;
class AssistantFriedFishGiver_ReceivingState;
class AssistantFriedFishGiver_GivingState;

class AssistantFriedFishGiverBehaviour : public ShelfSupplierAssistantBehaviour {
    SEASIDE_TYPE(AssistantFriedFishGiverBehaviour, ShelfSupplierAssistantBehaviour)

public:
    using IdleState = AssistantFriedFishGiver_IdleState;
    using FetchingState = AssistantFriedFishGiver_ReceivingState;
    using DeliveringState = AssistantFriedFishGiver_GivingState;

    void Start() override;

    // The output is active and holds a product.
    bool CookingPlaceAvailability() const;
    bool GoToCookingPlace();

    CookingPlace_Giver* CookingPlaceGiver() const { return _cookingPlaceGiver.Get(); }
    void SetCookingPlaceGiver(CookingPlace_Giver* place) { _cookingPlaceGiver = place; }

    bool SourceCanServe() const { return CookingPlaceAvailability(); }
    bool GoToSource() { return GoToCookingPlace(); }

private:
    Ref<CookingPlace_Giver> _cookingPlaceGiver;
};

using AssistantFriedFishGiverStateBase = AssistantStateBase<AssistantFriedFishGiverBehaviour>;

class AssistantFriedFishGiver_IdleState final : public AssistantIdleStateOf<AssistantFriedFishGiverBehaviour> {
public:
    using AssistantIdleStateOf::AssistantIdleStateOf;
};
class AssistantFriedFishGiver_ReceivingState final : public AssistantFetchingStateOf<AssistantFriedFishGiverBehaviour> {
public:
    using AssistantFetchingStateOf::AssistantFetchingStateOf;
};
class AssistantFriedFishGiver_GivingState final : public AssistantDeliveringStateOf<AssistantFriedFishGiverBehaviour> {
public:
    using AssistantDeliveringStateOf::AssistantDeliveringStateOf;
};

}  // namespace seaside
