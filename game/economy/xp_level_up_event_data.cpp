/*
 * Registers the level-up record's event as a field named OnLevelUp.
 */
#include "game/economy/xp_level_up_event_data.h"

namespace seaside {

SEASIDE_REGISTER(LevelUpEventData) {
    t.Field("OnLevelUp", &LevelUpEventData::OnLevelUp);
}

}  // namespace seaside
