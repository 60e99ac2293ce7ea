#pragma once
// UnlockableGroupCollection: an OR of dependency groups. Locked when it has no groups; otherwise
// unlocked as soon as any group is.
#include <vector>

#include "game/economy/unlockable_group.h"

namespace seaside {

class UnlockableGroupCollection : public UnlockableNode {
public:
    explicit UnlockableGroupCollection(std::vector<UnlockableGroup*> groups);

    const std::vector<UnlockableGroup*>& Dependencies() const { return _dependencies; }

private:
    friend class UnlockableGraph;
    // Told when one of its groups unlocks; true when that unlocks the collection.
    bool ResolveDependencies();

    std::vector<UnlockableGroup*> _dependencies;
};

}  // namespace seaside
