#pragma once
// FastUpgradePlaceListener: the upgrade place in the world. The place's trigger reports the player
// (PlayerEntered / PlayerExited); the scene wires the rest of the arrival: the move animation takes
// the player to the centre, the upgrade camera (with the menu) is switched on, and the player's
// controller is switched off. Once the move animation reports its arrival the place is centred:
// every frame it gives the player its controller back, and when the player walks farther than
// _distanceToDeactivate from the centre it switches the upgrade camera off and is idle again.
//
// The menu is a screen UI of its own (a root canvas, like the HUD), so it is not a child of the
// camera: the scene switches it on with the camera, and the place switches both off together.
//
// Leaving through the trigger while still centred (a trigger smaller than the distance, a player
// moved away by something else) ends the centred state the same way, so the camera never stays on
// without a player to follow.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/presentation/transform_move_animation.h"

namespace seaside {

class FastUpgradePlaceListener : public Component {
    SEASIDE_TYPE(FastUpgradePlaceListener, Component)

public:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void PlayerEntered(GameObject* player);
    void PlayerExited();

    bool PlayerCentered() const { return _playerCentered; }
    Transform* Player() const { return _player.Get(); }

private:
    void HandleMoveComplete();
    void Leave();

    Ref<TransformMoveAnimation> _moveAnimation;
    Ref<Transform> _defaultPosition;
    Ref<GameObject> _upgradeCamera;
    Ref<GameObject> _upgradeMenu;  // optional: a menu shown with the camera
    float _distanceToDeactivate = 2;

    Ref<Transform> _player;  // while inside the place
    bool _playerCentered = false;
};

}  // namespace seaside
