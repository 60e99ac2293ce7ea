#pragma once
// CarProgressTrigger: the boarding volume's progress. HandleTriggerExitManual resets it as if its
// occupant had left, for when the car takes its driver in while the driver still stands inside.
// The car does that from the completion itself; a reset made there stands, so the next boarding
// fills and completes again.
#include "game/presentation/progress_trigger.h"

namespace seaside {

class CarProgressTrigger : public ProgressTrigger {
    SEASIDE_TYPE(CarProgressTrigger, ProgressTrigger)

public:
    void HandleTriggerExitManual() { HandleExit(nullptr); }
};

}  // namespace seaside
