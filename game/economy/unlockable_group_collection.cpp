/*
 * An OR that reads its groups once, at construction, so they must already hold their starting
 * states.
 */
#include "game/economy/unlockable_group_collection.h"

namespace seaside {

UnlockableGroupCollection::UnlockableGroupCollection(std::vector<UnlockableGroup*> groups)
    : UnlockableNode(Kind::Collection), _dependencies(std::move(groups)) {
    for (const UnlockableGroup* group : _dependencies) _unlocked = _unlocked || group->Unlocked();
}

bool UnlockableGroupCollection::ResolveDependencies() {
    // Groups that unlock later get false, so the collection reports its unlock at most once.
    if (_unlocked) return false;
    _unlocked = true;
    return true;
}

}  // namespace seaside
