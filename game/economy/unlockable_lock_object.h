#pragma once
// UnlockableLockObject: a lock shown while its own unlockable is unlocked and the locked one is not
// (the padlock over an area that can be reached but is not bought yet). The unlock of
// _lockedUnlockableId removes the lock for good: from then on the lock no longer follows its own
// unlockable, even if that unlocks later.
#include <string>

#include "game/economy/unlockable_object.h"

namespace seaside {

class UnlockableLockObject : public UnlockableObject {
    SEASIDE_TYPE(UnlockableLockObject, UnlockableObject)

public:
    ~UnlockableLockObject() override;

    const std::string& LockedUnlockableId() const { return _lockedUnlockableId; }
    void SetLockedUnlockableId(std::string id) { _lockedUnlockableId = std::move(id); }

    void Load() override;
    void RemoveLock();

private:
    void StopWaitingForLockRemoval();

    std::string _lockedUnlockableId;
    bool _waitingForLockRemoval = false;
};

}  // namespace seaside
