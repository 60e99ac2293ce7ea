/*
 * Registers the integer stat types; the upgrade gets its fields through DescribeFields.
 */
#include "game/economy/int_stat_upgrade_system.h"

namespace seaside {

SEASIDE_REGISTER(IntStatAsset) {}
SEASIDE_REGISTER(IntStatUpgrade) { IntStatUpgrade::DescribeFields(t); }
SEASIDE_REGISTER(IntStatUpgradeSystem) {}

}  // namespace seaside
