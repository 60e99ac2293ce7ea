#pragma once
// Gun stat upgrades: the gun's catch multiplier, detection count and net capacity, bought level by level.
#include "game/economy/gun_stat.h"
#include "game/economy/stat_asset.h"
#include "game/economy/stat_upgrade.h"
#include "game/economy/stat_upgrade_group.h"

namespace seaside {

class GunStatAsset : public StatAsset<GunStat> {
    SEASIDE_TYPE(GunStatAsset, StatAsset<GunStat>)

public:
    float Multiplier() const { return Value().Multiplier; }
    int MaxDetection() const { return Value().MaxDetection; }
    int NetCapacity() const { return Value().NetCapacity; }
};

class GunStatUpgrade : public StatUpgrade<GunStatAsset> {
    SEASIDE_RECORD(GunStatUpgrade)
};

class GunStatUpgradeSystem : public StatUpgradeGroup<GunStatUpgrade> {
    SEASIDE_TYPE(GunStatUpgradeSystem, StatUpgradeGroup<GunStatUpgrade>)
};

}  // namespace seaside
