/*
 * Ties a quest to the unlock state held by the unlockable manager. IsCompleted asks the manager
 * afresh at each call, and the unlock event only tells the quest when to complete, so no progress
 * is kept here.
 */
#include "game/guidance/quests/quest_unlock_object.h"

#include "game/economy/unlockable_manager.h"

namespace seaside {

bool Quest_UnlockObject::IsCompleted() const {
    const UnlockableManager* manager = UnlockableManager::Instance();
    return manager && manager->IsObjectUnlocked(_unlockableId);
}

void Quest_UnlockObject::OnStartListening() {
    UnlockableManager* manager = UnlockableManager::Instance();
    if (!manager) return;
    manager->SubscribeToUnlockEvent(_unlockableId, this, &Quest_UnlockObject::HandleUnlocked);
    _subscribed = true;
}

void Quest_UnlockObject::OnStopListening() {
    // Without a manager at the start nothing was subscribed, so there is nothing to undo.
    if (!_subscribed) return;
    _subscribed = false;
    if (UnlockableManager* manager = UnlockableManager::Instance())
        manager->UnsubscribeToUnlockEvent(_unlockableId, this, &Quest_UnlockObject::HandleUnlocked);
}

void Quest_UnlockObject::HandleUnlocked() { Complete(); }

SEASIDE_REGISTER(Quest_UnlockObject) {
    t.Field("_unlockableId", &Quest_UnlockObject::_unlockableId)
        .Field("_progressStringBuilt", &Quest_UnlockObject::_progressStringBuilt)
        .Field("_progressStringNotBuilt", &Quest_UnlockObject::_progressStringNotBuilt);
}

}  // namespace seaside
