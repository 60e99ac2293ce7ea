/*
 * Adds the movement speed interface to the engine's type registry.
 */
#include "game/characters/i_character_movement_controller.h"

#include "engine/core/registry.h"

namespace seaside {

SEASIDE_REGISTER_INTERFACE(ICharacterMovementController)

}  // namespace seaside
