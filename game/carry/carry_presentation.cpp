/*
 * Forwards effect and haptic requests to hooks kept as a value of the current world, so switching
 * worlds switches hooks.
 */
#include "game/carry/carry_presentation.h"

#include "engine/core/world.h"

namespace seaside::CarryPresentation {

CarryPresentationHooks& Hooks() { return World::Current().Value<CarryPresentationHooks>(); }

void ResetHooks() {
    Hooks() = {};
}

bool HasEffect(const std::string& id) {
    // An empty id or an unset hook answers false without a lookup.
    return !id.empty() && Hooks().hasEffect && Hooks().hasEffect(id);
}

void PlayEffect(const std::string& id, const Vector3& at, const std::string& text) {
    if (Hooks().playEffect) Hooks().playEffect(id, at, text);
}

void PlayHaptic(CarryHaptic pulse) {
    if (Hooks().playHaptic) Hooks().playHaptic(pulse);
}

}  // namespace seaside::CarryPresentation
