/*
 * Matches what the storer carries to a shelf and remembers that shelf in _shelf for the length of
 * the delivery. SuitableShelf is worked out afresh on each call, while DestinationStillTakes looks
 * only at the remembered shelf.
 */
#include "game/assistants/assistant_storer_behaviour.h"

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "game/assistants/assistant_places.h"

namespace seaside {

Shelf* AssistantStorerBehaviour::SuitableShelf() const {
    const Staff* staff = GetStaff();
    const FishStack* stack = staff ? staff->Stack() : nullptr;
    if (!stack) return nullptr;
    // The outer loop runs over products, so the first carried product that fits a shelf decides,
    // even if a later product fits a shelf earlier in the list.
    for (const Ref<FishObject>& product : stack->GetObjectList()) {
        const FishObject* object = product.Get();
        if (!object) continue;
        for (const Ref<Shelf>& candidate : _shelves) {
            Shelf* shelf = candidate.Get();
            if (shelf && shelf->Type() == object->Type() && AssistantPlaces::ShelfHasRoom(shelf)) return shelf;
        }
    }
    return nullptr;
}

bool AssistantStorerBehaviour::GoToDestination() {
    Shelf* shelf = SuitableShelf();
    if (!shelf) return false;
    _shelf = shelf;
    WalkTo(shelf->AssistantPoint(), "shelf");  // a shelf without its point is logged; still the choice
    return true;
}

// Room is not tested here: while the storer still carries the shelf's kind, it stays at a full
// shelf.
bool AssistantStorerBehaviour::DestinationStillTakes() const {
    const Shelf* shelf = _shelf.Get();
    const Staff* staff = GetStaff();
    return shelf && staff && shelf->GetGameObject().ActiveInHierarchy() && staff->HasProductOfType(shelf->Type());
}

SEASIDE_REGISTER(AssistantStorerBehaviour) {
    t.Field("_shelves", &AssistantStorerBehaviour::_shelves).Field("_shelf", &AssistantStorerBehaviour::_shelf);
}

}  // namespace seaside
