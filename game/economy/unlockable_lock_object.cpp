/*
 * Shows and removes a lock by watching two unlockables, its inherited one and the locked one. Load
 * looks at the locked one first; while that is still locked it subscribes RemoveLock and then lets
 * the base class apply the lock's own state. RemoveLock ends both subscriptions before it applies
 * the locked look.
 */
#include "game/economy/unlockable_lock_object.h"

#include "game/economy/unlockable_manager.h"
#include "game/framework/velto_logger.h"

namespace seaside {

UnlockableLockObject::~UnlockableLockObject() {
    StopWaitingForLockRemoval();
}

void UnlockableLockObject::Load() {
    UnlockableManager* manager = UnlockableManager::Instance();
    if (!manager) {
        VeltoLogger::Error("UnlockableLockObject needs an UnlockableManager to load", this);
        return;
    }
    StopWaitingForLockRemoval();  // loading again replaces the earlier subscription
    if (manager->IsObjectUnlocked(_lockedUnlockableId)) {
        HandleObjectActivation(false);  // the lock is gone already
        return;
    }
    // An unknown id also reads as locked above, so this test keeps it from being subscribed.
    if (manager->HasUnlockable(_lockedUnlockableId)) {
        // The handler is a lambda, so it carries an explicit key; StopWaitingForLockRemoval
        // unsubscribes with the same object and method.
        manager->SubscribeToUnlockEvent(
            _lockedUnlockableId,
            UnlockableManager::Action(SubscriptionKey::Member(this, &UnlockableLockObject::RemoveLock),
                                      [self = Ref<UnlockableLockObject>(this)] {
                                          if (UnlockableLockObject* lock = self.Get()) lock->RemoveLock();
                                      }));
        _waitingForLockRemoval = true;
    }
    UnlockableObject::Load();
}

void UnlockableLockObject::RemoveLock() {
    StopWaitingForLockRemoval();
    StopFollowingUnlockable();
    HandleObjectActivation(false);
}

void UnlockableLockObject::StopWaitingForLockRemoval() {
    if (!_waitingForLockRemoval) return;
    _waitingForLockRemoval = false;
    if (UnlockableManager* manager = UnlockableManager::Instance())
        manager->UnsubscribeToUnlockEvent(_lockedUnlockableId, this, &UnlockableLockObject::RemoveLock);
}

SEASIDE_REGISTER(UnlockableLockObject) {
    t.Field("_lockedUnlockableId", &UnlockableLockObject::_lockedUnlockableId)
        .Method("RemoveLock", &UnlockableLockObject::RemoveLock);
}

}  // namespace seaside
