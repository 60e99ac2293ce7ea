#pragma once
// FootstepAudio: a footstep sound at the character on each step of its walk cycle. It listens to
// the CharacterStepObserver on its own object (the one the walk animation's LeftStep and RightStep
// events reach) while enabled and plays _audioId ("footstep") at this object's position.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace seaside {

class CharacterStepObserver;

class FootstepAudio : public Component {
    SEASIDE_TYPE(FootstepAudio, Component)

public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Step();

    std::string _audioId = "footstep";
    Ref<CharacterStepObserver> _stepObserver;  // on this object, found at creation
};

}  // namespace seaside
