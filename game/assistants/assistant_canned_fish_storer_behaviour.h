#pragma once
// AssistantCannedFishStorerBehaviour: fetches fish from the coast or a passive-income spot and hands
// them in at the canning machine's input (_cannedFishPlaceReceiver). It waits where it stood at its
// first frame; holding fish while the input is full, it waits there and delivers once it has room.
#include "engine/core/ref.h"
#include "game/assistants/coast_fed_assistant_behaviour.h"
#include "game/assistants/assistant_states.h"
#include "game/stations/canned_fish_maker.h"

namespace seaside {

class AssistantCannedFishStorer_IdleState;
class AssistantCannedFishStorer_ReceiveState;
class AssistantCannedFishStorer_GiveState;

class AssistantCannedFishStorerBehaviour : public CoastFedAssistantBehaviour {
    SEASIDE_TYPE(AssistantCannedFishStorerBehaviour, CoastFedAssistantBehaviour)

public:
    using IdleState = AssistantCannedFishStorer_IdleState;
    using FetchingState = AssistantCannedFishStorer_ReceiveState;
    using DeliveringState = AssistantCannedFishStorer_GiveState;

    void Start() override;

    // The input is active and holds fewer products than it takes.
    bool CannedFishPlaceAvailability() const;
    bool GoToCannedFishPlace();

    CannedFishMaker_Receiver* CannedFishPlaceReceiver() const { return _cannedFishPlaceReceiver.Get(); }
    void SetCannedFishPlaceReceiver(CannedFishMaker_Receiver* place) { _cannedFishPlaceReceiver = place; }

    bool DestinationHasRoom() const { return CannedFishPlaceAvailability(); }
    bool GoToDestination() {
        GoToCannedFishPlace();
        return true;  // the one input is the destination, whether or not it could be walked to
    }

private:
    Ref<CannedFishMaker_Receiver> _cannedFishPlaceReceiver;
};

using AssistantCannedFishStorerStateBase = AssistantStateBase<AssistantCannedFishStorerBehaviour>;

class AssistantCannedFishStorer_IdleState final : public AssistantIdleStateOf<AssistantCannedFishStorerBehaviour> {
public:
    using AssistantIdleStateOf::AssistantIdleStateOf;
};
class AssistantCannedFishStorer_ReceiveState final : public AssistantFetchingStateOf<AssistantCannedFishStorerBehaviour> {
public:
    using AssistantFetchingStateOf::AssistantFetchingStateOf;
};
class AssistantCannedFishStorer_GiveState final : public AssistantDeliveringStateOf<AssistantCannedFishStorerBehaviour> {
public:
    using AssistantDeliveringStateOf::AssistantDeliveringStateOf;
};

}  // namespace seaside
