#pragma once
// AssistantCannedFishGiverBehaviour: fetches cans from the canning machine's output
// (_cannedFishGiver) and stocks one shelf (_shelf). It waits where it stood at its first frame;
// holding products while the shelf is full, it waits there and delivers once the shelf has room.
#include "engine/core/ref.h"
#include "game/assistants/shelf_supplier_assistant_behaviour.h"
#include "game/assistants/assistant_states.h"
#include "game/stations/canned_fish_maker.h"

namespace seaside {

class AssistantCannedFishGiver_IdleState;
class AssistantCannedFishGiver_ReceiveState;
class AssistantCannedFishGiver_GiveState;

class AssistantCannedFishGiverBehaviour : public ShelfSupplierAssistantBehaviour {
    SEASIDE_TYPE(AssistantCannedFishGiverBehaviour, ShelfSupplierAssistantBehaviour)

public:
    using IdleState = AssistantCannedFishGiver_IdleState;
    using FetchingState = AssistantCannedFishGiver_ReceiveState;
    using DeliveringState = AssistantCannedFishGiver_GiveState;

    void Start() override;

    // The output is active and holds a product.
    bool CannedFishPlaceAvailability() const;
    bool GoToCannedFishPlace();

    CannedFishMaker_Giver* CannedFishGiver() const { return _cannedFishGiver.Get(); }
    void SetCannedFishGiver(CannedFishMaker_Giver* place) { _cannedFishGiver = place; }

    bool SourceCanServe() const { return CannedFishPlaceAvailability(); }
    bool GoToSource() { return GoToCannedFishPlace(); }

private:
    Ref<CannedFishMaker_Giver> _cannedFishGiver;
};

using AssistantCannedFishGiverStateBase = AssistantStateBase<AssistantCannedFishGiverBehaviour>;

class AssistantCannedFishGiver_IdleState final : public AssistantIdleStateOf<AssistantCannedFishGiverBehaviour> {
public:
    using AssistantIdleStateOf::AssistantIdleStateOf;
};
class AssistantCannedFishGiver_ReceiveState final : public AssistantFetchingStateOf<AssistantCannedFishGiverBehaviour> {
public:
    using AssistantFetchingStateOf::AssistantFetchingStateOf;
};
class AssistantCannedFishGiver_GiveState final : public AssistantDeliveringStateOf<AssistantCannedFishGiverBehaviour> {
public:
    using AssistantDeliveringStateOf::AssistantDeliveringStateOf;
};

}  // namespace seaside
