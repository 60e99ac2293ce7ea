/*
 * Keeps a countdown of locked members, seeded in the constructor and lowered by one for each
 * unlock reported.
 */
#include "game/economy/unlockable_group.h"

#include "game/economy/unlockable_live_object.h"

namespace seaside {

UnlockableGroup::UnlockableGroup(std::vector<UnlockableLiveObject*> members, int missingMembers)
    : UnlockableNode(Kind::Group), _dependencies(std::move(members)), _lockedMembers(missingMembers) {
    // Two locked members plus one missing id start the count at 3; both unlocks leave 1, so the
    // group stays locked.
    for (const UnlockableLiveObject* member : _dependencies)
        if (!member->Unlocked()) ++_lockedMembers;
    _unlocked = !_dependencies.empty() && _lockedMembers == 0;
}

bool UnlockableGroup::ResolveDependencies() {
    if (_unlocked || --_lockedMembers > 0) return false;
    _unlocked = true;
    return true;
}

}  // namespace seaside
