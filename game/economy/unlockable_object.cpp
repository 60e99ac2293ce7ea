/*
 * Applies one unlockable's state to scene objects, at load and again when the unlock comes. Load
 * sets the current state and, while that is locked, subscribes a handler that calls
 * ApplyUnlockedState. Both paths meet in SetUnlockState, which switches the objects and then picks
 * the event to invoke. _followingUnlockable records whether a subscription is held, so
 * StopFollowingUnlockable can be called at any time and does nothing without one.
 */
#include "game/economy/unlockable_object.h"

#include "game/economy/unlockable_manager.h"
#include "game/framework/velto_logger.h"

namespace seaside {

UnlockableObject::~UnlockableObject() {
    StopFollowingUnlockable();
}

void UnlockableObject::Load() {
    StopFollowingUnlockable();  // loading again replaces the earlier subscription
    UnlockableManager* manager = UnlockableManager::Instance();
    if (!manager) {
        VeltoLogger::Error("UnlockableObject needs an UnlockableManager to load", this);
        return;
    }
    const bool unlocked = manager->IsObjectUnlocked(_unlockableId);
    SetUnlockState(unlocked, /*loaded=*/true);
    // An unknown id has just been given the locked look, but there is no live object to wait for.
    if (unlocked || !manager->HasUnlockable(_unlockableId)) return;
    // The destructor unsubscribes; the handle in the handler is a second guard, since a handle never
    // reaches a destroyed object.
    manager->SubscribeToUnlockEvent(
        _unlockableId,
        UnlockableManager::Action(SubscriptionKey::Member(this, &UnlockableObject::ApplyUnlockedState),
                                  [self = Ref<UnlockableObject>(this)] {
                                      // This call is virtual, so a derived override runs, while
                                      // the key keeps naming the base method that
                                      // StopFollowingUnlockable passes.
                                      if (UnlockableObject* object = self.Get()) object->ApplyUnlockedState();
                                  }));
    _followingUnlockable = true;
}

void UnlockableObject::StopFollowingUnlockable() {
    if (!_followingUnlockable) return;
    _followingUnlockable = false;
    if (UnlockableManager* manager = UnlockableManager::Instance())
        manager->UnsubscribeToUnlockEvent(_unlockableId, this, &UnlockableObject::ApplyUnlockedState);
}

void UnlockableObject::ApplyUnlockedState() {
    StopFollowingUnlockable();  // applied once, also when wired calls it before the unlock event
    SetUnlockState(true, /*loaded=*/false);
}

void UnlockableObject::SetUnlockState(bool unlockState, bool loaded) {
    // The objects switch first, so listeners of either event find them in their new state.
    HandleObjectActivation(unlockState);
    if (!unlockState) return;
    if (loaded) {
        OnUnlocked_Loaded.Invoke();
    } else {
        OnUnlocked_Runtime.Invoke();
    }
}

void UnlockableObject::HandleObjectActivation(bool unlockState) {
    // Unlocking acts on both lists; locking acts on a list only if its invert flag is set. With
    // _invertActivateActions true and _invertDeactivateActions false, locking hides the first list
    // and leaves the second as it was.
    if (unlockState || _invertActivateActions) {
        if (_activateSelf) GetGameObject().SetActive(unlockState);
        // Each handle is resolved at the time of use, and one that yields null is skipped.
        for (const Ref<GameObject>& object : _objectsToActivate)
            if (GameObject* target = object.Get()) target->SetActive(unlockState);
    }
    if (unlockState || _invertDeactivateActions) {
        for (const Ref<GameObject>& object : _objectsToDeactivate)
            if (GameObject* target = object.Get()) target->SetActive(!unlockState);
    }
}

SEASIDE_REGISTER(UnlockableObject) {
    t.Implements<ILoadable>()
        .Field("_unlockableId", &UnlockableObject::_unlockableId)
        .Field("OnUnlocked_Runtime", &UnlockableObject::OnUnlocked_Runtime)
        .Field("OnUnlocked_Loaded", &UnlockableObject::OnUnlocked_Loaded)
        .Field("_activateSelf", &UnlockableObject::_activateSelf)
        .Field("_invertActivateActions", &UnlockableObject::_invertActivateActions)
        .Field("_objectsToActivate", &UnlockableObject::_objectsToActivate)
        .Field("_invertDeactivateActions", &UnlockableObject::_invertDeactivateActions)
        .Field("_objectsToDeactivate", &UnlockableObject::_objectsToDeactivate)
        .Method("ApplyUnlockedState", &UnlockableObject::ApplyUnlockedState);
}

}  // namespace seaside
