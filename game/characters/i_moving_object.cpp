/*
 * Adds the move intensity interface to the engine's type registry.
 */
#include "game/characters/i_moving_object.h"

#include "engine/core/registry.h"

namespace seaside {

SEASIDE_REGISTER_INTERFACE(IMovingObject)

}  // namespace seaside
