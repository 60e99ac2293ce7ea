#pragma once
// Boat_PlayerVisualizer: swaps the walking player for the seated figure while the player is aboard.
// When the player's Driver has finished getting in: its direction controller off, the player hidden,
// the seated figure shown; when it starts getting out: the reverse.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/fishing/vehicles/driver.h"

namespace seaside {

class Boat_PlayerVisualizer : public Component {
    SEASIDE_TYPE(Boat_PlayerVisualizer, Component)

public:
    void Awake() override;
    void OnDestroy() override;

    void Configure(GameObject* player, GameObject* playerVisual) {
        _player.Reset(player);
        _playerVisual.Reset(playerVisual);
    }

private:
    void Hide();
    void Show();
    void SetWalking(bool walking);

    Ref<GameObject> _player;
    Ref<GameObject> _playerVisual;
    Ref<Driver> _driver;  // the player's, looked up at creation
};

}  // namespace seaside
