/*
 * Picks the coast or the passive-income spot and keeps the chosen point in _fetchingAt, so
 * FollowSource orders a new walk only when the choice changes.
 */
#include "game/assistants/coast_fed_assistant_behaviour.h"

#include "engine/core/registry.h"
#include "game/assistants/assistant_places.h"

namespace seaside {

bool CoastFedAssistantBehaviour::SourceCanServe() const {
    return AssistantPlaces::FishAvailable(_coast.Get(), _passiveIncome.Get(), GetStaff());
}

bool CoastFedAssistantBehaviour::GoToSource() {
    _fetchingAt = AssistantPlaces::FishPoint(_coast.Get(), _passiveIncome.Get(), GetStaff());
    return WalkTo(_fetchingAt, "fish");
}

void CoastFedAssistantBehaviour::FollowSource() {
    // Once nothing can serve, FishPoint would still fall back to the spot, so SourceCanServe is
    // asked first.
    if (SourceCanServe() && AssistantPlaces::FishPoint(_coast.Get(), _passiveIncome.Get(), GetStaff()) != _fetchingAt)
        GoToSource();
}

SEASIDE_REGISTER(CoastFedAssistantBehaviour) {
    t.Field("_coast", &CoastFedAssistantBehaviour::_coast).Field("_passiveIncome", &CoastFedAssistantBehaviour::_passiveIncome);
}

}  // namespace seaside
