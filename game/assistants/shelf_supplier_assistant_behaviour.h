#pragma once
// ShelfSupplierAssistantBehaviour: the part shared by the kinds that carry a station's products to
// one shelf (the fried-fish giver, the canned-fish giver). StationShelfSupplier adds the station's
// output as the source; the kinds differ only in which station that is.
#include "engine/core/ref.h"
#include "engine/core/registry.h"
#include "game/assistants/assistant_behaviour.h"
#include "game/assistants/assistant_places.h"
#include "game/assistants/assistant_states.h"
#include "game/stations/shelf.h"

namespace seaside {

class ShelfSupplierAssistantBehaviour : public AssistantBehaviour {
    SEASIDE_TYPE(ShelfSupplierAssistantBehaviour, AssistantBehaviour)

public:
    // The shelf is active and its stack holds fewer products than it takes.
    bool DestinationHasRoom() const;
    // True: the one shelf is the destination, whether or not it could be walked to.
    bool GoToDestination();

    Shelf* GetShelf() const { return _shelf.Get(); }
    void SetShelf(Shelf* shelf) { _shelf = shelf; }

private:
    Ref<Shelf> _shelf;
};

// The kind Self fetches from one station's output, a Giver (a StationGiver of that station), and
// stocks the shelf. Self names the place for the log (Self::kSourcePlace) and registers the source
// under its authored field name (DescribeSource).
template <class Self, class Giver>
class StationShelfSupplier : public AssistantKind<Self, ShelfSupplierAssistantBehaviour> {
public:
    // The output is active and holds a product.
    bool SourceCanServe() const { return AssistantPlaces::GiverAvailable(_source.Get()); }
    bool GoToSource() {
        const Giver* place = _source.Get();
        return this->WalkTo(place ? place->AssistantPoint() : nullptr, Self::kSourcePlace);
    }

    Giver* Source() const { return _source.Get(); }
    void SetSource(Giver* place) { _source = place; }

    static void DescribeSource(TypeBuilder<Self>& t, const char* field) { t.Field(field, &StationShelfSupplier::_source); }

private:
    Ref<Giver> _source;
};

}  // namespace seaside
