#pragma once
// BoatStackLimiter: the gun works only while the boat has room. Every frame the gun is enabled
// exactly when the boat stack holds fewer fish than its Capacity. Nets already out still land,
// so the stack can end a little above its capacity.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/fishing/fish_stacks.h"
#include "game/fishing/gun.h"

namespace seaside {

class BoatStackLimiter : public Component {
    SEASIDE_TYPE(BoatStackLimiter, Component)

public:
    void Update() override;

    void Configure(FishStack_Multi* boatStack, Gun* gun) {
        _boatStack.Reset(boatStack);
        _gun.Reset(gun);
    }

private:
    Ref<FishStack_Multi> _boatStack;
    Ref<Gun> _gun;
};

}  // namespace seaside
