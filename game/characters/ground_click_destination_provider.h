#pragma once
// GroundClickDestinationProvider: sends a destination-driven character to the ground point under a
// tap. A tap counts only while at least two touches are down and the first of them has just begun;
// a single touch (the one steering the joystick) never sends the character anywhere.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/characters/character_controller_destination.h"

namespace seaside {

class GroundClickDestinationProvider : public Component {
    SEASIDE_TYPE(GroundClickDestinationProvider, Component)

public:
    void Update() override;

    void SetTarget(CharacterControllerDestination* target) { _target = Ref<CharacterControllerDestination>(target); }

private:
    Ref<CharacterControllerDestination> _target;
};

}  // namespace seaside
