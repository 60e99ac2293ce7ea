/*
 * Polls the stack and switches the gun to match.
 */
#include "game/fishing/boat/boat_stack_limiter.h"

#include "engine/core/registry.h"

namespace seaside {

void BoatStackLimiter::Update() {
    const FishStack_Multi* stack = _boatStack.Get();
    Gun* gun = _gun.Get();
    if (!stack || !gun) return;
    const bool room = stack->ObjectCount() < stack->Capacity();
    // Acts only on a difference. With a capacity of 10, 9 fish leave the gun on and 10 turn it
    // off.
    if (gun->Enabled() != room) gun->SetEnabled(room);
}

SEASIDE_REGISTER(BoatStackLimiter) {
    t.Field("_boatStack", &BoatStackLimiter::_boatStack).Field("_gun", &BoatStackLimiter::_gun);
}

}  // namespace seaside
