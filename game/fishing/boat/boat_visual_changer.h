#pragma once
// BoatVisualChanger: shows the boat model of the stat's Level (1 to 3) and moves the seated figure
// and the boat stack to where they sit on that model; the boarding jump point follows the seated
// figure. At the first frame at once; after an upgrade 4 seconds later, inside the camera show. A
// level outside 1..3 keeps the current model and positions (the jump point still follows).
//
// Ownership: writes the world positions of _playerVisual, _stack and _jumpPoint when it changes.
#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "game/economy/boat_stat_upgrade_system.h"

namespace seaside {

class BoatVisualChanger : public Component {
    SEASIDE_TYPE(BoatVisualChanger, Component)

public:
    static constexpr int ModelCount = 3;
    static constexpr float UpgradeDelay = 4.0f;
    static constexpr float SettleDelay = 0.01f;

    void Start() override;
    void OnDestroy() override;

    struct Setup {
        BoatStatAsset* stat = nullptr;
        std::array<GameObject*, ModelCount> models{};
        std::array<Transform*, ModelCount> stackPositions{};
        std::array<Transform*, ModelCount> playerPositions{};
        Transform* playerVisual = nullptr;
        Transform* stack = nullptr;
        Transform* jumpPoint = nullptr;
    };
    void Configure(const Setup& setup);

private:
    void HandleStatChanged(BoatStat stat);
    Routine ChangeRoutine(bool upgrade);
    void Apply(int level);

    Ref<BoatStatAsset> _stat;
    std::vector<Ref<GameObject>> _models;          // of levels 1, 2, 3
    std::vector<Ref<Transform>> _stackPositions;   // where the stack sits on each model
    std::vector<Ref<Transform>> _playerPositions;  // where the seated figure sits on each model
    Ref<Transform> _playerVisual;
    Ref<Transform> _stack;
    Ref<Transform> _jumpPoint;
    Ref<BoatStatAsset> _subscribedStat;
};

}  // namespace seaside
