#pragma once
// AssistantStorerBehaviour: fetches fish from the coast or a passive-income spot and stocks the
// first suitable shelf of _shelves. On delivering it chooses the shelf: for each carried product
// from the bottom of its stack up, and for each shelf in list order, the first shelf that is
// active, holds that product's kind and has room. It waits at its authored _defaultPosition.
//
// It starts delivering only when such a shelf exists, so a storer whose products fit no shelf
// waits at home (rather than switching states every frame) and sets off as soon as one frees up.
// A storer whose chosen shelf no longer takes anything it carries (it gave all of that kind, or the
// shelf was switched off) chooses again.
#include <vector>

#include "engine/core/ref.h"
#include "game/assistants/coast_fed_assistant_behaviour.h"
#include "game/stations/shelf.h"

namespace seaside {

class AssistantStorerBehaviour final
    : public AssistantKind<AssistantStorerBehaviour, CoastFedAssistantBehaviour, /*keepsAuthoredHome=*/true> {
    SEASIDE_TYPE(AssistantStorerBehaviour, CoastFedAssistantBehaviour)

public:
    // The shelf the chooser would pick now, or nullptr.
    Shelf* SuitableShelf() const;

    const std::vector<Ref<Shelf>>& Shelves() const { return _shelves; }
    Shelf* ChosenShelf() const { return _shelf.Get(); }
    void SetShelves(std::vector<Ref<Shelf>> shelves) { _shelves = std::move(shelves); }

    bool DestinationHasRoom() const { return SuitableShelf() != nullptr; }
    // Chooses the shelf for what it carries and walks to it; false (nothing chosen) when no
    // carried product fits any shelf.
    bool GoToDestination();
    bool DestinationStillTakes() const;

private:
    std::vector<Ref<Shelf>> _shelves;
    Ref<Shelf> _shelf;
};

}  // namespace seaside
