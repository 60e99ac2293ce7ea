/*
 * Answers for the destination half of a shelf-stocking assistant from one shelf reference.
 */
#include "game/assistants/shelf_supplier_assistant_behaviour.h"

#include "engine/core/registry.h"
#include "game/assistants/assistant_places.h"

namespace seaside {

bool ShelfSupplierAssistantBehaviour::DestinationHasRoom() const { return AssistantPlaces::ShelfHasRoom(_shelf.Get()); }

bool ShelfSupplierAssistantBehaviour::GoToDestination() {
    const Shelf* shelf = _shelf.Get();
    // An unset shelf is passed on as a null point; WalkTo's result is not used here.
    WalkTo(shelf ? shelf->AssistantPoint() : nullptr, "shelf");
    return true;
}

SEASIDE_REGISTER(ShelfSupplierAssistantBehaviour) { t.Field("_shelf", &ShelfSupplierAssistantBehaviour::_shelf); }

}  // namespace seaside
