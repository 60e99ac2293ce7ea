#pragma once
// UnlockableDataObject: the authored description of one unlockable. Its dependency groups are
// alternatives: the unlockable unlocks by itself as soon as any one group is satisfied.
#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "game/economy/unlockable_data_object_ids_array.h"

namespace seaside {

struct UnlockableDataObject {
    SEASIDE_RECORD(UnlockableDataObject)

public:
    std::string Id;
    bool UnlockedByDefault = false;
    std::vector<UnlockableDataObjectIdsArray> Dependencies;
};

}  // namespace seaside
