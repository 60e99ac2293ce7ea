/*
 * Registers the record's id, default state and dependency groups by name with the engine's
 * registry.
 */
#include "game/economy/unlockable_data_object.h"

namespace seaside {

SEASIDE_REGISTER(UnlockableDataObject) {
    t.Field("Id", &UnlockableDataObject::Id)
        .Field("UnlockedByDefault", &UnlockableDataObject::UnlockedByDefault)
        .Field("Dependencies", &UnlockableDataObject::Dependencies);
}

}  // namespace seaside
