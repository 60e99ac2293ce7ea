/*
 * Registers the group's list of ids by name with the engine's registry.
 */
#include "game/economy/unlockable_data_object_ids_array.h"

namespace seaside {

SEASIDE_REGISTER(UnlockableDataObjectIdsArray) {
    t.Field("UnlockableIds", &UnlockableDataObjectIdsArray::UnlockableIds);
}

}  // namespace seaside
