/*
 * Registers the three values of a gun level as fields under their own names.
 */
#include "game/economy/gun_stat.h"

namespace seaside {

SEASIDE_REGISTER(GunStat) {
    t.Field("Multiplier", &GunStat::Multiplier)
        .Field("MaxDetection", &GunStat::MaxDetection)
        .Field("NetCapacity", &GunStat::NetCapacity);
}

}  // namespace seaside
