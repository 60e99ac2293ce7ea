#pragma once
// Float stat upgrades (speeds, intervals), bought level by level.
#include "game/economy/stat_asset.h"
#include "game/economy/stat_upgrade.h"
#include "game/economy/stat_upgrade_group.h"

namespace seaside {

class FloatStatAsset : public StatAsset<float> {
    SEASIDE_TYPE(FloatStatAsset, StatAsset<float>)
};

class FloatStatUpgrade : public StatUpgrade<FloatStatAsset> {
    SEASIDE_RECORD(FloatStatUpgrade)
};

class FloatStatUpgradeSystem : public StatUpgradeGroup<FloatStatUpgrade> {
    SEASIDE_TYPE(FloatStatUpgradeSystem, StatUpgradeGroup<FloatStatUpgrade>)
};

}  // namespace seaside
