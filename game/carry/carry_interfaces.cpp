/*
 * Registers the interfaces for movable and animated objects with the engine's registry.
 */
#include "game/carry/carry_interfaces.h"

#include "engine/core/registry.h"

namespace seaside {

SEASIDE_REGISTER_INTERFACE(ITransformHolder)
SEASIDE_REGISTER_INTERFACE(IAnimatedObject)

}  // namespace seaside
