/*
 * Two ways into the unlocked state, each returning true just for the call that flips it; neither
 * raises UnlockEvent itself.
 */
#include "game/economy/unlockable_live_object.h"

namespace seaside {

UnlockableLiveObject::UnlockableLiveObject(std::string id, bool unlocked)
    : UnlockableNode(Kind::LiveObject), _id(std::move(id)) {
    _unlocked = unlocked;
}

bool UnlockableLiveObject::ResolveDependencies() {
    // Without a collection, only Unlock can open the object.
    if (_unlocked || !_dependencies || !_dependencies->Unlocked()) return false;
    _unlocked = true;
    return true;
}

bool UnlockableLiveObject::Unlock() {
    if (_unlocked) return false;
    _unlocked = true;
    return true;
}

}  // namespace seaside
