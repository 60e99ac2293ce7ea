/*
 * Registers the IResetable interface with the engine's type registry.
 */
#include "game/fishing/vehicles/i_resetable.h"

#include "engine/core/registry.h"

namespace seaside {

SEASIDE_REGISTER_INTERFACE(IResetable)

}  // namespace seaside
