/*
 * Registers the four values of a boat level as fields under their own names.
 */
#include "game/economy/boat_stat.h"

namespace seaside {

SEASIDE_REGISTER(BoatStat) {
    t.Field("Level", &BoatStat::Level)
        .Field("Speed", &BoatStat::Speed)
        .Field("VisionRange", &BoatStat::VisionRange)
        .Field("Capacity", &BoatStat::Capacity);
}

}  // namespace seaside
