#pragma once
// UnlockableObjectSaveData: the saved state of one unlockable, {"Unlocked": true} or {"Unlocked": false}.
#include "engine/core/registry.h"
#include "engine/io/json.h"

namespace seaside {

struct UnlockableObjectSaveData {
    SEASIDE_RECORD(UnlockableObjectSaveData)

public:
    bool Unlocked = false;

    bool operator==(const UnlockableObjectSaveData&) const = default;
};

SEASIDE_JSON_RECORD_NON_INTRUSIVE(UnlockableObjectSaveData, Unlocked)

}  // namespace seaside
