#pragma once
// AssistantRawFishGiverBehaviour: fetches fish from the coast or a passive-income spot and hands
// them in at the cooking place's input (_cookingPlaceReceiver). It waits where it stood at its first
// frame; holding fish while the input is full, it waits there and delivers once the input has room.
#include "engine/core/ref.h"
#include "game/assistants/coast_fed_assistant_behaviour.h"
#include "game/assistants/assistant_states.h"
#include "game/stations/cooking_place.h"

namespace seaside {

class AssistantRawFishGiver_IdleState;
class AssistantRawFishGiver_FishReceiverState;
class AssistantRawFishGiver_FishGiverState;

class AssistantRawFishGiverBehaviour : public CoastFedAssistantBehaviour {
    SEASIDE_TYPE(AssistantRawFishGiverBehaviour, CoastFedAssistantBehaviour)

public:
    using IdleState = AssistantRawFishGiver_IdleState;
    using FetchingState = AssistantRawFishGiver_FishReceiverState;
    using DeliveringState = AssistantRawFishGiver_FishGiverState;

    void Start() override;

    // The input is active and holds fewer products than it takes.
    bool CookingPlaceAvailability() const;
    bool GoToCookingPlace();

    CookingPlace_Receiver* CookingPlaceReceiver() const { return _cookingPlaceReceiver.Get(); }
    void SetCookingPlaceReceiver(CookingPlace_Receiver* place) { _cookingPlaceReceiver = place; }

    bool DestinationHasRoom() const { return CookingPlaceAvailability(); }
    bool GoToDestination() {
        GoToCookingPlace();
        return true;  // the one input is the destination, whether or not it could be walked to
    }

private:
    Ref<CookingPlace_Receiver> _cookingPlaceReceiver;
};

using AssistantRawFishGiverStateBase = AssistantStateBase<AssistantRawFishGiverBehaviour>;

class AssistantRawFishGiver_IdleState final : public AssistantIdleStateOf<AssistantRawFishGiverBehaviour> {
public:
    using AssistantIdleStateOf::AssistantIdleStateOf;
};
class AssistantRawFishGiver_FishReceiverState final : public AssistantFetchingStateOf<AssistantRawFishGiverBehaviour> {
public:
    using AssistantFetchingStateOf::AssistantFetchingStateOf;
};
class AssistantRawFishGiver_FishGiverState final : public AssistantDeliveringStateOf<AssistantRawFishGiverBehaviour> {
public:
    using AssistantDeliveringStateOf::AssistantDeliveringStateOf;
};

}  // namespace seaside
