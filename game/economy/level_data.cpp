/*
 * Registers a level's experience threshold and unlockable ids as fields.
 */
#include "game/economy/level_data.h"

namespace seaside {

SEASIDE_REGISTER(LevelData) {
    t.Field("XpThreshold", &LevelData::XpThreshold).Field("UnlockableIds", &LevelData::UnlockableIds);
}

}  // namespace seaside
