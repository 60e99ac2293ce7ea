#pragma once
// Integer stat upgrades (capacities, counts), bought level by level.
#include "game/economy/stat_asset.h"
#include "game/economy/stat_upgrade.h"
#include "game/economy/stat_upgrade_group.h"

namespace seaside {

class IntStatAsset : public StatAsset<int> {
    SEASIDE_TYPE(IntStatAsset, StatAsset<int>)
};

class IntStatUpgrade : public StatUpgrade<IntStatAsset> {
    SEASIDE_RECORD(IntStatUpgrade)
};

class IntStatUpgradeSystem : public StatUpgradeGroup<IntStatUpgrade> {
    SEASIDE_TYPE(IntStatUpgradeSystem, StatUpgradeGroup<IntStatUpgrade>)
};

}  // namespace seaside
