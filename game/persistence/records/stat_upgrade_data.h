#pragma once
// StatUpgradeData: the saved stat upgrade levels, group id → (upgrade id → current upgrade index).
// Saved as {"Upgrades": {group: {id: index}}}. Upgrades is public, so its generated half is empty.
#include <string_view>

#include "engine/io/json.h"
#include "game/persistence/records/ordered_map.h"
#include "record_accessors/stat_upgrade_data_accessors.h"

namespace seaside {

class StatUpgradeData : public StatUpgradeDataAccessors<StatUpgradeData> {
    friend class StatUpgradeDataAccessors<StatUpgradeData>;

public:
    OrderedMap<OrderedMap<int>> Upgrades;

    // The levels of one group. Asking for a group creates its (empty) entry, which is then saved
    // even if it stays empty.
    OrderedMap<int>& operator[](std::string_view statUpgradeSystemId) {
        return Upgrades[statUpgradeSystemId];
    }

    SEASIDE_JSON_RECORD(StatUpgradeData, Upgrades)
    friend bool operator==(const StatUpgradeData& a, const StatUpgradeData& b) { return a.Upgrades == b.Upgrades; }
};

}  // namespace seaside
