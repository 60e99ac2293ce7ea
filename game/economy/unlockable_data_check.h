#pragma once
// Authoring checks of unlockable data: empty and duplicate ids, dependency groups naming unknown
// ids, and dependency cycles (an unlockable that, through its groups, waits for itself). Each problem
// is one message naming the ids and the JSON pointer of the entry ("/_unlockables/2/Id").
#include <span>
#include <string>
#include <vector>

#include "game/economy/unlockable_data_object.h"

namespace seaside {

std::vector<std::string> FindUnlockableDataProblems(std::span<const UnlockableDataObject> unlockables);

}  // namespace seaside
