#pragma once
// CarProgressTrigger: the boarding volume's progress. HandleTriggerExitManual resets it as if its
// occupant had left, for when the car takes its driver in while the driver still stands inside.
//
// The car takes its driver in from the completion itself, so the reset it asks for there (and the
// exits of the volume it hides) are overwritten by the completing progress: every new entry starts
// the progress from zero, so the next boarding fills and completes again.
#include "game/presentation/progress_trigger.h"

namespace seaside {

class CarProgressTrigger : public ProgressTrigger {
    SEASIDE_TYPE(CarProgressTrigger, ProgressTrigger)

public:
    void HandleTriggerExitManual() { HandleExit(nullptr); }

protected:
    void HandleEnter(GameObject* object) override;
};

}  // namespace seaside
