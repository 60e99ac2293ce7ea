/*
 * Registers the gun stat types; DescribeFields supplies the fields of the upgrade.
 */
#include "game/economy/gun_stat_upgrade_system.h"

namespace seaside {

SEASIDE_REGISTER(GunStatAsset) {}
SEASIDE_REGISTER(GunStatUpgrade) { GunStatUpgrade::DescribeFields(t); }
SEASIDE_REGISTER(GunStatUpgradeSystem) {}

}  // namespace seaside
