#pragma once
// DoorController: a door that swings open away from whoever walks through its doorway and closes
// once the doorway has been empty for _closeDelay seconds. The doorway is a TriggerCounter: its
// first occupant opens the door (unless it is open already) and stops a pending close; its last
// occupant leaving starts the countdown. The leaf (_doorTransform) turns about its own up axis by
// _openAngle degrees, to the side of the controller's forward axis that faces away from the walker.
// The leaf's local rotation is written by the door's tweens only.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/easing/ease.h"
#include "game/presentation/trigger_counter.h"

namespace seaside {

class DoorController : public Component {
    SEASIDE_TYPE(DoorController, Component)

public:
    void OnEnable() override;
    void OnDisable() override;

    // sign +1 swings the leaf by +_openAngle (or −_openAngle with _invertDirection), −1 the other way.
    void Open(int sign);
    void Close();

    bool IsOpen() const { return _isOpen; }
    // +1 when the walker stands behind the controller (its forward axis points away from them).
    int OpenSign(const GameObject& walker) const;

private:
    void HandleFirstEnter(GameObject* walker);
    void HandleLastExit(GameObject* walker);
    Routine CloseAfterDelay();
    void StopCountdown();

    Ref<TriggerCounter> _triggerCounter;
    Ref<Transform> _doorTransform;
    float _openAngle = 90;  // degrees
    float _openDuration = 0.5f;
    bool _invertDirection = false;
    Ease _openEase = Ease::Linear;
    float _openEaseOvershoot = 1;
    float _closeDuration = 0.5f;
    Ease _closeEase = Ease::Linear;
    float _closeEaseOvershoot = 1;
    float _closeDelay = 2;  // seconds after the last occupant left
    bool _isOpen = false;

    RoutineHandle _countdown;
};

}  // namespace seaside
