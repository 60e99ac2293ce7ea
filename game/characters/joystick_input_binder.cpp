/*
 * Passes the stick's direction into the shared asset each frame and zeroes it on Clear.
 */
#include "game/characters/joystick_input_binder.h"

#include "engine/core/registry.h"

namespace seaside {

void JoystickInputBinder::Update() {
    JoystickInputSO* input = _input.Get();
    const Joystick* joystick = _joystick.Get();
    // With no joystick, the asset keeps its last value.
    if (input && joystick) input->UpdateInput(joystick->Direction());
}

// Needs only the asset, not the joystick.
void JoystickInputBinder::Clear() {
    if (JoystickInputSO* input = _input.Get()) input->UpdateInput(Vector2{0, 0});
}

SEASIDE_REGISTER(JoystickInputBinder) {
    t.Field("_joystick", &JoystickInputBinder::_joystick).Field("_input", &JoystickInputBinder::_input);
}

}  // namespace seaside
