/*
 * Registers the shared direction asset without fields, as nothing is saved.
 */
#include "game/characters/joystick_input_so.h"

#include "engine/core/registry.h"

namespace seaside {

SEASIDE_REGISTER(JoystickInputSO) {}

}  // namespace seaside
