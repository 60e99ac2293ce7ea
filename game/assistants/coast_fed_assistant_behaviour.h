#pragma once
// CoastFedAssistantBehaviour: the part shared by the kinds that fetch fish from the coast or from
// a passive-income spot (the storer, the raw-fish giver, the canned-fish storer). The coast comes
// first: the assistant walks to the spot only while the coast's stack is empty and the spot is
// active and holds fish. StationFeeder adds one station's input as the destination.
#include "engine/core/ref.h"
#include "engine/core/registry.h"
#include "game/assistants/assistant_behaviour.h"
#include "game/assistants/assistant_places.h"
#include "game/assistants/assistant_states.h"
#include "game/fishing/passive_income/passive_income.h"
#include "game/stations/coast_fish_picker.h"

namespace seaside {

class CoastFedAssistantBehaviour : public AssistantBehaviour {
    SEASIDE_TYPE(CoastFedAssistantBehaviour, AssistantBehaviour)

public:
    // The passive-income spot is set, active and holds a fish, or the coast's next fish is of a
    // kind this assistant's Staff takes.
    bool SourceCanServe() const;
    // To the coast's assistant point while it serves this assistant, else to the spot's.
    bool GoToSource();

    // Fetching a load: on to the coast once it serves again (it comes first), or to the spot once
    // the coast has nothing more for this assistant.
    void FollowSource();

    CoastFishPicker* Coast() const { return _coast.Get(); }
    PassiveIncome* GetPassiveIncome() const { return _passiveIncome.Get(); }
    void SetSources(CoastFishPicker* coast, PassiveIncome* passiveIncome) {
        _coast = coast;
        _passiveIncome = passiveIncome;
    }

private:
    Ref<CoastFishPicker> _coast;
    Ref<PassiveIncome> _passiveIncome;
    const Transform* _fetchingAt = nullptr;  // the source point last walked to
};

// The kind Self hands its fish in at one station's input, a Receiver (a StationReceiver of that
// station). Holding fish while the input is full, it waits where it is and delivers once the input
// has room. Self names the place for the log (Self::kDestinationPlace) and registers the destination
// under its authored field name (DescribeDestination).
template <class Self, class Receiver>
class StationFeeder : public AssistantKind<Self, CoastFedAssistantBehaviour> {
public:
    // Raw fish come in loads: fetching ends once the hands are full or the source has nothing
    // more for this assistant, so a larger capacity means fewer trips.
    bool DoneFetching() const {
        const Staff* staff = this->GetStaff();
        if (!this->HasEnoughFish()) return false;
        return !staff || staff->IsFullOnStack() || !this->SourceCanServe();
    }
    // The input is active and holds fewer products than it takes.
    bool DestinationHasRoom() const { return AssistantPlaces::ReceiverHasRoom(_destination.Get()); }
    bool GoToDestination() {
        const Receiver* place = _destination.Get();
        this->WalkTo(place ? place->AssistantPoint() : nullptr, Self::kDestinationPlace);
        return true;  // the one input is the destination, whether or not it could be walked to
    }

    Receiver* Destination() const { return _destination.Get(); }
    void SetDestination(Receiver* place) { _destination = place; }

    static void DescribeDestination(TypeBuilder<Self>& t, const char* field) {
        t.Field(field, &StationFeeder::_destination);
    }

private:
    Ref<Receiver> _destination;
};

}  // namespace seaside
