/*
 * Binds the shared stat templates to a plain float: asset, upgrade and group. The classes add no
 * members of their own and give each template instance a name to be registered under.
 */
#pragma once
// Float stat upgrades (speeds, intervals), bought level by level.
#include "game/economy/stat_asset.h"
#include "game/economy/stat_upgrade.h"
#include "game/economy/stat_upgrade_group.h"

namespace seaside {

class FloatStatAsset : public StatAsset<float> {
    SEASIDE_TYPE(FloatStatAsset, StatAsset<float>)
};

class FloatStatUpgrade : public StatUpgrade<float, FloatStatAsset> {
    SEASIDE_RECORD(FloatStatUpgrade)
};

using FloatStatUpgradeSystemBase = StatUpgradeGroup<FloatStatAsset, FloatStatUpgrade, float>;

class FloatStatUpgradeSystem : public FloatStatUpgradeSystemBase {
    SEASIDE_TYPE(FloatStatUpgradeSystem, FloatStatUpgradeSystemBase)
};

}  // namespace seaside
