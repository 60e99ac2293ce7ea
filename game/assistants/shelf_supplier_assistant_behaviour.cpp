/*
 * Tests one fixed shelf for room and walks to it.
 */
#include "game/assistants/shelf_supplier_assistant_behaviour.h"

#include "engine/core/registry.h"
#include "game/assistants/assistant_places.h"

namespace seaside {

bool ShelfSupplierAssistantBehaviour::ShelfAvailability() const { return AssistantPlaces::ShelfHasRoom(_shelf.Get()); }

bool ShelfSupplierAssistantBehaviour::GoToShelf() {
    const Shelf* shelf = _shelf.Get();
    // An unset shelf passes a null point to WalkTo; GoToDestination ignores the result, so the
    // delivering state does not fall back to idle on entry.
    return WalkTo(shelf ? shelf->AssistantPoint() : nullptr, "shelf");
}

SEASIDE_REGISTER(ShelfSupplierAssistantBehaviour) { t.Field("_shelf", &ShelfSupplierAssistantBehaviour::_shelf); }

}  // namespace seaside
