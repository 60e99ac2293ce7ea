/*
 * Exposes the manual exit by name, so that wired events can call it.
 */
#include "game/fishing/vehicles/car_progress_trigger.h"

#include "engine/core/registry.h"

namespace seaside {

SEASIDE_REGISTER(CarProgressTrigger) {
    t.Method("HandleTriggerExitManual", &CarProgressTrigger::HandleTriggerExitManual);
}

}  // namespace seaside
