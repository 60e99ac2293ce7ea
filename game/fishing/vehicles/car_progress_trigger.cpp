#include "game/fishing/vehicles/car_progress_trigger.h"

#include "engine/core/registry.h"

namespace seaside {

void CarProgressTrigger::HandleEnter(GameObject* object) {
    SetProgress(0);
    ProgressTrigger::HandleEnter(object);
}

SEASIDE_REGISTER(CarProgressTrigger) {
    t.Method("HandleTriggerExitManual", &CarProgressTrigger::HandleTriggerExitManual);
}

}  // namespace seaside
