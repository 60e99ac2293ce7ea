/*
 * Switches between the walking player and the seated figure on the driver's events. Awake looks up
 * the Driver on the player and attaches Hide and Show; both go through SetWalking, which gives the
 * two objects opposite active states.
 */
#include "game/fishing/boat/boat_player_visualizer.h"

#include "engine/core/registry.h"
#include "game/characters/character_controller_direction.h"

namespace seaside {

void Boat_PlayerVisualizer::Awake() {
    GameObject* player = _player.Get();
    // Without a player or a Driver on it the reference stays empty, and no listener is attached.
    _driver.Reset(player ? player->GetComponent<Driver>() : nullptr);
    if (Driver* driver = _driver.Get()) {
        driver->OnGetInFinish.AddListener(this, &Boat_PlayerVisualizer::Hide);
        driver->OnGetOutStart.AddListener(this, &Boat_PlayerVisualizer::Show);
    }
}

void Boat_PlayerVisualizer::OnDestroy() {
    // Goes through the stored driver, so the listeners come off the same object they were added
    // to.
    if (Driver* driver = _driver.Get()) {
        driver->OnGetInFinish.RemoveListener(this, &Boat_PlayerVisualizer::Hide);
        driver->OnGetOutStart.RemoveListener(this, &Boat_PlayerVisualizer::Show);
    }
}

void Boat_PlayerVisualizer::Hide() {
    SetWalking(false);
}
void Boat_PlayerVisualizer::Show() {
    SetWalking(true);
}

void Boat_PlayerVisualizer::SetWalking(bool walking) {
    if (GameObject* player = _player.Get()) {
        if (auto* controller = player->GetComponent<CharacterControllerDirection>())
            controller->SetEnabled(walking);
        player->SetActive(walking);
    }
    // Stands outside the player test, so the seated figure is still switched when the player is
    // gone.
    if (GameObject* visual = _playerVisual.Get()) visual->SetActive(!walking);
}

SEASIDE_REGISTER(Boat_PlayerVisualizer) {
    t.Field("_player", &Boat_PlayerVisualizer::_player)
        .Field("_playerVisual", &Boat_PlayerVisualizer::_playerVisual);
}

}  // namespace seaside
