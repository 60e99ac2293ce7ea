#pragma once
// LevelUpEventData: the wired response to reaching one level (entry i of the experience manager's
// list fires when level index i is reached).
#include "engine/core/registry.h"
#include "engine/core/wired_event.h"

namespace seaside {

struct LevelUpEventData {
    SEASIDE_RECORD(LevelUpEventData)

public:
    WiredEvent<> OnLevelUp;
};

}  // namespace seaside
