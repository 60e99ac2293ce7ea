#pragma once
// CharacterStepObserver: the walk cycle's animation events LeftStep and RightStep, raised as code
// events for footstep sounds and effects.
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace seaside {

class CharacterStepObserver : public Component {
    SEASIDE_TYPE(CharacterStepObserver, Component)

public:
    Event<> OnLeftStep;
    Event<> OnRightStep;

    void LeftStep() { OnLeftStep.Raise(); }
    void RightStep() { OnRightStep.Raise(); }
};

}  // namespace seaside
