#pragma once
// UnlockableObject: shows or hides scene objects according to one unlockable's state. Loaded by
// the scene-objects loader (load order 0), before anything else restores its state, so every later
// loadable sees the world as the saved unlocks left it.
//
// With the default flags a locked unlockable hides this object and _objectsToActivate and shows
// _objectsToDeactivate; unlocking swaps them. With an invert flag off, the locked state leaves that
// list untouched and only unlocking acts on it.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/wired_event.h"
#include "game/persistence/i_loadable.h"

namespace seaside {

class UnlockableObject : public Component, public ILoadable {
    SEASIDE_TYPE(UnlockableObject, Component)

public:
    ~UnlockableObject() override;

    WiredEvent<> OnUnlocked_Runtime;  // the unlockable unlocked during play
    WiredEvent<> OnUnlocked_Loaded;   // the unlockable was unlocked already when the scene loaded

    const std::string& UnlockableId() const { return _unlockableId; }
    void SetUnlockableId(std::string id) { _unlockableId = std::move(id); }

    int LoadOrder() const override { return 0; }
    // Applies the current state; while locked, waits for the unlock.
    void Load() override;
    virtual void ApplyUnlockedState();
    virtual void HandleObjectActivation(bool unlockState);
    virtual void SetUnlockState(bool unlockState, bool loaded);

protected:
    // Stops waiting for the unlockable's unlock.
    void StopFollowingUnlockable();

    std::string _unlockableId;
    bool _activateSelf = true;
    bool _invertActivateActions = true;
    std::vector<Ref<GameObject>> _objectsToActivate;
    bool _invertDeactivateActions = true;
    std::vector<Ref<GameObject>> _objectsToDeactivate;

private:
    bool _followingUnlockable = false;
};

}  // namespace seaside
