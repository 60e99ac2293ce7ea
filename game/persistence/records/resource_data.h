#pragma once
// ResourceData: the saved resource balances, resource id → amount, in the order the ids were first
// added. Saved as {"resources": {...}}. Resources() is generated (record_accessors/).
#include "engine/io/json.h"
#include "game/persistence/records/ordered_map.h"
#include "record_accessors/resource_data_accessors.h"

namespace seaside {

class ResourceData : public ResourceDataAccessors<ResourceData> {
    friend class ResourceDataAccessors<ResourceData>;

    OrderedMap<int> resources;

public:
    SEASIDE_JSON_RECORD(ResourceData, resources)
    friend bool operator==(const ResourceData& a, const ResourceData& b) { return a.resources == b.resources; }
};

}  // namespace seaside
