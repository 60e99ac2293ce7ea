/*
 * Binds the shared stat templates to a plain int: asset, upgrade and group. The classes add no
 * members of their own and give each template instance a name to be registered under.
 */
#pragma once
// Integer stat upgrades (capacities, counts), bought level by level.
#include "game/economy/stat_asset.h"
#include "game/economy/stat_upgrade.h"
#include "game/economy/stat_upgrade_group.h"

namespace seaside {

class IntStatAsset : public StatAsset<int> {
    SEASIDE_TYPE(IntStatAsset, StatAsset<int>)
};

class IntStatUpgrade : public StatUpgrade<int, IntStatAsset> {
    SEASIDE_RECORD(IntStatUpgrade)
};

using IntStatUpgradeSystemBase = StatUpgradeGroup<IntStatAsset, IntStatUpgrade, int>;

class IntStatUpgradeSystem : public IntStatUpgradeSystemBase {
    SEASIDE_TYPE(IntStatUpgradeSystem, IntStatUpgradeSystemBase)
};

}  // namespace seaside
