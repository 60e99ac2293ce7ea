#pragma once
// UnlockableGroup: an AND of live objects. Locked when it lists no ids; otherwise unlocked once every
// member is. It counts its locked members, so each member's unlock costs O(1).
#include <vector>

#include "game/economy/unlockable_node.h"

namespace seaside {

class UnlockableLiveObject;

class UnlockableGroup : public UnlockableNode {
public:
    // members: the live objects of the listed ids; missingMembers: listed ids that are not in the
    // database, which can never unlock and so keep the group locked.
    UnlockableGroup(std::vector<UnlockableLiveObject*> members, int missingMembers);

    const std::vector<UnlockableLiveObject*>& Dependencies() const { return _dependencies; }

private:
    friend class UnlockableGraph;
    // Told once per unlocked member occurrence; true when that unlock completes the group.
    bool ResolveDependencies();

    std::vector<UnlockableLiveObject*> _dependencies;
    int _lockedMembers = 0;
};

}  // namespace seaside
