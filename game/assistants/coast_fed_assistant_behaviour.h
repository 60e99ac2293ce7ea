#pragma once
// CoastFedAssistantBehaviour: the part shared by the kinds that fetch fish from the coast or from
// a passive-income spot (the storer, the raw-fish giver, the canned-fish storer). The coast comes
// first: the assistant walks to the spot only while the coast's stack is empty and the spot is
// active and holds fish.
#include "engine/core/ref.h"
#include "game/assistants/assistant_behaviour.h"
#include "game/fishing/passive_income/passive_income.h"
#include "game/stations/coast_fish_picker.h"

namespace seaside {

class CoastFedAssistantBehaviour : public AssistantBehaviour {
    SEASIDE_TYPE(CoastFedAssistantBehaviour, AssistantBehaviour)

public:
    // The passive-income spot is set, active and holds a fish, or the coast's stack holds one.
    bool FishAvailability() const;
    // To the coast's assistant point while its stack holds a fish, else to the spot's.
    bool GoToFish();

    CoastFishPicker* Coast() const { return _coast.Get(); }
    PassiveIncome* GetPassiveIncome() const { return _passiveIncome.Get(); }
    void SetSources(CoastFishPicker* coast, PassiveIncome* passiveIncome) {
        _coast = coast;
        _passiveIncome = passiveIncome;
    }

    bool SourceCanServe() const { return FishAvailability(); }
    bool GoToSource() { return GoToFish(); }

private:
    Ref<CoastFishPicker> _coast;
    Ref<PassiveIncome> _passiveIncome;
};

}  // namespace seaside
