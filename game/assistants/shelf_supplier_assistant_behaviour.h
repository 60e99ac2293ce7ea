#pragma once
// ShelfSupplierAssistantBehaviour: the part shared by the kinds that carry a station's products to
// one shelf (the fried-fish giver, the canned-fish giver).
#include "engine/core/ref.h"
#include "game/assistants/assistant_behaviour.h"
#include "game/stations/shelf.h"

namespace seaside {

class ShelfSupplierAssistantBehaviour : public AssistantBehaviour {
    SEASIDE_TYPE(ShelfSupplierAssistantBehaviour, AssistantBehaviour)

public:
    // The shelf is active and its stack holds fewer products than it takes.
    bool ShelfAvailability() const;
    bool GoToShelf();

    Shelf* GetShelf() const { return _shelf.Get(); }
    void SetShelf(Shelf* shelf) { _shelf = shelf; }

    bool DestinationHasRoom() const { return ShelfAvailability(); }
    bool GoToDestination() {
        GoToShelf();
        return true;  // the one shelf is the destination, whether or not it could be walked to
    }

private:
    Ref<Shelf> _shelf;
};

}  // namespace seaside
