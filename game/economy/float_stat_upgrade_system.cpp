/*
 * Registers the float stat types; the upgrade's fields come from its DescribeFields.
 */
#include "game/economy/float_stat_upgrade_system.h"

namespace seaside {

SEASIDE_REGISTER(FloatStatAsset) {}
SEASIDE_REGISTER(FloatStatUpgrade) { FloatStatUpgrade::DescribeFields(t); }
SEASIDE_REGISTER(FloatStatUpgradeSystem) {}

}  // namespace seaside
