#pragma once
// Boat stat upgrades: the boat's level, speed, vision range and capacity, bought level by level.
#include "game/economy/boat_stat.h"
#include "game/economy/stat_asset.h"
#include "game/economy/stat_upgrade.h"
#include "game/economy/stat_upgrade_group.h"

namespace seaside {

class BoatStatAsset : public StatAsset<BoatStat> {
    SEASIDE_TYPE(BoatStatAsset, StatAsset<BoatStat>)

public:
    // These accessors read through Value() on each call and keep no copy of their own.
    int Level() const { return Value().Level; }
    float Speed() const { return Value().Speed; }
    float VisionRange() const { return Value().VisionRange; }
    int Capacity() const { return Value().Capacity; }
};

class BoatStatUpgrade : public StatUpgrade<BoatStatAsset> {
    SEASIDE_RECORD(BoatStatUpgrade)
};

class BoatStatUpgradeSystem : public StatUpgradeGroup<BoatStatUpgrade> {
    SEASIDE_TYPE(BoatStatUpgradeSystem, StatUpgradeGroup<BoatStatUpgrade>)
};

}  // namespace seaside
