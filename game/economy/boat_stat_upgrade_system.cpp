/*
 * Registers the boat stat types; the upgrade takes its fields from DescribeFields.
 */
#include "game/economy/boat_stat_upgrade_system.h"

namespace seaside {

SEASIDE_REGISTER(BoatStatAsset) {}
SEASIDE_REGISTER(BoatStatUpgrade) { BoatStatUpgrade::DescribeFields(t); }
SEASIDE_REGISTER(BoatStatUpgradeSystem) {}

}  // namespace seaside
