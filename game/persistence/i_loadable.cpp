/*
 * Registers the loadable interface with the engine's type registry.
 */
#include "game/persistence/i_loadable.h"

#include "engine/core/registry.h"

namespace seaside {

SEASIDE_REGISTER_INTERFACE(ILoadable)

}  // namespace seaside
