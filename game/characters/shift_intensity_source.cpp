/*
 * Registers the shift intensity component type, which exposes no fields.
 */
#include "game/characters/shift_intensity_source.h"

#include "engine/core/registry.h"

namespace seaside {

SEASIDE_REGISTER(ShiftIntensitySource) {}

}  // namespace seaside
