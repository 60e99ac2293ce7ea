#pragma once
// LevelData: one level of the experience table. XpThreshold is the experience balance at which the
// level is reached (cumulative, not per level); UnlockableIds are unlocked on reaching it, in order.
#include <string>
#include <vector>

#include "engine/core/registry.h"

namespace seaside {

struct LevelData {
    SEASIDE_RECORD(LevelData)

public:
    int XpThreshold = 0;
    std::vector<std::string> UnlockableIds;  // empty when the level unlocks nothing
};

}  // namespace seaside
