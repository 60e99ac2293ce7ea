#pragma once
// CarryEffectsBinder: connects the effect and haptic requests of carried objects (banknotes landing,
// the "+" text of a pick-up) to the level's effect manager and haptics. One per level, beside the
// effect manager; the requests are no-ops while none is bound (tests, benchmarks).
#include "engine/core/component.h"

namespace seaside {

class CarryEffectsBinder : public Component {
    SEASIDE_TYPE(CarryEffectsBinder, Component)

public:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace seaside
