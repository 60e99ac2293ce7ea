#pragma once
// FishMovementChanger: a boundary of a fishing area. A free fish that touches it turns round
// (yaw + 180°) in 0.2 s; a caught fish is left alone. Its trigger volume calls ChangeFishDirection.
#include "engine/core/component.h"

namespace seaside {

class GameObject;

class FishMovementChanger : public Component {
    SEASIDE_TYPE(FishMovementChanger, Component)

public:
    static constexpr float kTurnSeconds = 0.2f;

    void ChangeFishDirection(GameObject* fish);
};

}  // namespace seaside
