#pragma once
// Debug_MenuSaveData: what the debug menu remembers between runs, apart from the game's save file:
// the amount text typed for each resource (resource id → raw text), in the order first added.
// Stored as compact JSON under "Debug_SaveData" in the preference store:
//   {"ResourcesAddAmounts":{"money":"100","xp":"50"}}
#include <optional>
#include <string>

#include "game/persistence/records/ordered_map.h"

namespace seaside {

struct Debug_MenuSaveData {
    OrderedMap<std::string> ResourcesAddAmounts;

    std::string ToJson() const;
    // None when the text is not such a record (empty, not JSON, members of the wrong kind).
    static std::optional<Debug_MenuSaveData> FromJson(const std::string& text);
};

}  // namespace seaside
