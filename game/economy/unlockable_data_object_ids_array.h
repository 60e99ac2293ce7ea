#pragma once
// UnlockableDataObjectIdsArray: one dependency group of an unlockable. The group is satisfied when
// every listed unlockable is unlocked; a group that lists no ids is never satisfied.
#include <string>
#include <vector>

#include "engine/core/registry.h"

namespace seaside {

struct UnlockableDataObjectIdsArray {
    SEASIDE_RECORD(UnlockableDataObjectIdsArray)

public:
    std::vector<std::string> UnlockableIds;
};

}  // namespace seaside
