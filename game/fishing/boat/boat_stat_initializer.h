#pragma once
// BoatStatInitializer: applies the boat's stat to the boat: speed to its direction controller,
// capacity to its fish stack, vision range to its vision. Applied at the first frame and again on
// every new stat value. The stat asset lives as long as the app; the subscription ends with this
// component, so a reloaded scene leaves no call into a destroyed boat.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/characters/character_controller_direction.h"
#include "game/economy/boat_stat_upgrade_system.h"
#include "game/fishing/boat_vision.h"
#include "game/fishing/fish_stacks.h"

namespace seaside {

class BoatStatInitializer : public Component {
    SEASIDE_TYPE(BoatStatInitializer, Component)

public:
    void Start() override;
    void OnDestroy() override;

    // Applies the asset's current value; the argument is ignored (it is the value-changed handler).
    void SetStats(BoatStat stat);

    void Configure(BoatStatAsset* stat, CharacterControllerDirection* controller, FishStack_Multi* stack,
                   BoatVision* vision = nullptr) {
        _stat.Reset(stat);
        _controller.Reset(controller);
        _stack.Reset(stack);
        _vision.Reset(vision);
    }

private:
    Ref<BoatStatAsset> _stat;
    Ref<CharacterControllerDirection> _controller;
    Ref<FishStack_Multi> _stack;
    Ref<BoatVision> _vision;
    Ref<BoatStatAsset> _subscribedStat;
};

}  // namespace seaside
