/*
 * Registers the ICarDriver interface with the engine's type registry.
 */
#include "game/fishing/vehicles/i_car_driver.h"

#include "engine/core/registry.h"

namespace seaside {

SEASIDE_REGISTER_INTERFACE(ICarDriver)

}  // namespace seaside
