#pragma once
// DirectionalMovementInputProvider: turns the shared joystick direction into a direction controller's
// move direction and intensity, every frame. The intensity is the stick's raw magnitude (0 below
// _inputThreshold); the direction is the unit stick direction on the ground plane, turned by the
// main camera's yaw when _accountForCameraRotation is set, so "up" walks away from the camera.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/characters/character_controller_direction.h"
#include "game/characters/joystick_input_so.h"

namespace seaside {

class DirectionalMovementInputProvider : public Component {
    SEASIDE_TYPE(DirectionalMovementInputProvider, Component)

public:
    void Update() override;

    void SetInput(JoystickInputSO* input) { _input = Ref<JoystickInputSO>(input); }
    CharacterControllerDirection* Target() const { return _target.Get(); }
    void SetTarget(CharacterControllerDirection* target) { _target = Ref<CharacterControllerDirection>(target); }
    void SetAccountForCameraRotation(bool account) { _accountForCameraRotation = account; }
    void SetInputThreshold(float threshold) { _inputThreshold = threshold; }

private:
    Ref<JoystickInputSO> _input;
    Ref<CharacterControllerDirection> _target;
    bool _accountForCameraRotation = true;
    float _inputThreshold = 0.1f;
};

}  // namespace seaside
