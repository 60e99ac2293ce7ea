/*
 * Follows a player through the upgrade place in two steps: PlayerEntered remembers the player's
 * transform, and the completed move animation sets _playerCentered. Until then Update does
 * nothing. The centred state ends through Leave, which keeps _player, so another completed move
 * can centre the same player without a new entry.
 */
#include "game/economy/fast_upgrade_place_listener.h"

#include "game/characters/character_controller_direction.h"
#include "game/framework/velto_logger.h"

namespace seaside {

SEASIDE_REGISTER(FastUpgradePlaceListener) {
    t.Field("_moveAnimation", &FastUpgradePlaceListener::_moveAnimation)
        .Field("_defaultPosition", &FastUpgradePlaceListener::_defaultPosition)
        .Field("_upgradeCamera", &FastUpgradePlaceListener::_upgradeCamera)
        .Field("_upgradeMenu", &FastUpgradePlaceListener::_upgradeMenu)
        .Field("_distanceToDeactivate", &FastUpgradePlaceListener::_distanceToDeactivate, FieldRange{0, 100000})
        .Method("PlayerEntered", &FastUpgradePlaceListener::PlayerEntered)
        .Method("PlayerExited", &FastUpgradePlaceListener::PlayerExited);
}

void FastUpgradePlaceListener::OnEnable() {
    if (TransformMoveAnimation* move = _moveAnimation.Get())
        move->AnimationComplete.Subscribe(this, &FastUpgradePlaceListener::HandleMoveComplete);
}

void FastUpgradePlaceListener::OnDisable() {
    if (TransformMoveAnimation* move = _moveAnimation.Get())
        move->AnimationComplete.Unsubscribe(this, &FastUpgradePlaceListener::HandleMoveComplete);
}

void FastUpgradePlaceListener::PlayerEntered(GameObject* player) {
    _player = player ? &player->GetTransform() : nullptr;
}

void FastUpgradePlaceListener::PlayerExited() {
    // An exit before arrival leaves the camera and menu alone; clearing _player then makes
    // HandleMoveComplete ignore the late arrival.
    if (_playerCentered) Leave();
    _player = nullptr;
}

// An arrival after the player has already left (or was destroyed) centres nothing.
void FastUpgradePlaceListener::HandleMoveComplete() {
    if (_player) _playerCentered = true;
}

void FastUpgradePlaceListener::Update() {
    if (!_playerCentered) return;
    Transform* player = _player.Get();
    if (!player) {
        Leave();
        return;
    }
    // Checked every frame while centred, so a controller that is switched off after the arrival is
    // also switched on again.
    if (auto* controller = player->GetGameObject().GetComponent<CharacterControllerDirection>();
        controller && !controller->Enabled())
        controller->SetEnabled(true);
    const Transform* centre = _defaultPosition.Get();
    if (!centre) {
        VeltoLogger::Error("FastUpgradePlaceListener has no centre position!", this);
        // Leaving also ends the centred state, so the error is logged once per arrival and not
        // every frame.
        Leave();
        return;
    }
    // The limit itself still counts as inside: with the default of 2, a player at 2.0 stays
    // centred and one at 2.1 leaves.
    if (glm::distance(player->Position(), centre->Position()) > _distanceToDeactivate) Leave();
}

void FastUpgradePlaceListener::Leave() {
    if (GameObject* camera = _upgradeCamera.Get()) camera->SetActive(false);
    if (GameObject* menu = _upgradeMenu.Get()) menu->SetActive(false);
    _playerCentered = false;
}

}  // namespace seaside
