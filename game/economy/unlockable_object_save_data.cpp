/*
 * Registers the single saved field under the name Unlocked.
 */
#include "game/economy/unlockable_object_save_data.h"

namespace seaside {

SEASIDE_REGISTER(UnlockableObjectSaveData) {
    t.Field("Unlocked", &UnlockableObjectSaveData::Unlocked);
}

}  // namespace seaside
