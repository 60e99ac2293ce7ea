#pragma once
// Price: an amount of one resource, copied by value.
#include "engine/core/ref.h"
#include "engine/core/registry.h"
#include "game/framework/resource.h"

namespace seaside {

class Price {
    SEASIDE_RECORD(Price)

public:
    Price() = default;
    Price(seaside::Resource* resource, int amount) : _resource(resource), _amount(amount) {}

    seaside::Resource* Resource() const { return _resource.Get(); }
    int Amount() const { return _amount; }
    // An equal balance is enough. A price without a resource is never affordable (logged).
    bool CanAfford() const {
        const seaside::Resource* resource = _resource.Get();
        return resource ? resource->Amount() >= _amount : ReportMissingResource();
    }

    bool operator==(const Price& other) const {
        return _resource == other._resource && _amount == other._amount;
    }

private:
    bool ReportMissingResource() const;  // logs, false

    Ref<seaside::Resource> _resource;
    int _amount = 0;
};

}  // namespace seaside
