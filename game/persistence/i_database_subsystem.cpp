/*
 * Registers the database subsystem interface with the engine's type registry.
 */
#include "game/persistence/i_database_subsystem.h"

#include "engine/core/registry.h"

namespace seaside {

SEASIDE_REGISTER_INTERFACE(IDatabaseSubsystem)

}  // namespace seaside
