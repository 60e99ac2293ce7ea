#pragma once
// UnlockableLiveObject: the run-time state of one unlockable of the database. It unlocks directly
// (UnlockableManager::UnlockObject) or when its group collection unlocks.
#include <string>

#include "engine/core/event.h"
#include "game/economy/unlockable_group_collection.h"

namespace seaside {

class UnlockableLiveObject : public UnlockableNode {
public:
    UnlockableLiveObject(std::string id, bool unlocked);

    const std::string& Id() const { return _id; }
    const UnlockableGroupCollection* Dependencies() const { return _dependencies; }

    // Raised once, when the object goes from locked to unlocked. By then the whole propagation
    // that unlocked it has finished, so every state a listener reads is final.
    Event<> UnlockEvent;

private:
    friend class UnlockableGraph;
    // Told when its collection unlocks (or, at build time, asked whether it already is).
    bool ResolveDependencies();
    // A direct unlock; false when the object was unlocked already.
    bool Unlock();

    std::string _id;
    UnlockableGroupCollection* _dependencies = nullptr;
};

}  // namespace seaside
