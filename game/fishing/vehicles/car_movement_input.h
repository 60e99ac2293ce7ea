#pragma once
// CarMovementInput: steers a vehicle's direction controller from the joystick with inertia. Each
// frame while the controller is enabled, with d the stick direction on the ground (turned by the
// main camera's yaw when _accountForCameraRotation) and m its length:
//   pushed:   intensity += (m − intensity) × clamp01(_acceleration);
//             direction += (d − direction) × clamp01(_driftPower);
//             this object turns toward d by _rotationSpeed × intensity (a slerp fraction);
//   released: intensity −= intensity × clamp01(_deceleration).
// The steps are per frame, not scaled by the frame time.
//
// Ownership: writes the controller's move direction and intensity and this object's rotation (the
// controller's own turning should be off, _updateRotation false).
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/characters/character_controller_direction.h"
#include "game/characters/joystick_input_so.h"

namespace seaside {

class CarMovementInput : public Component {
    SEASIDE_TYPE(CarMovementInput, Component)

public:
    void Update() override;

    void Configure(JoystickInputSO* input, CharacterControllerDirection* target,
                   bool accountForCameraRotation = true) {
        _input.Reset(input);
        _target.Reset(target);
        _accountForCameraRotation = accountForCameraRotation;
    }
    void SetTuning(float acceleration, float deceleration, float driftPower, float rotationSpeed) {
        _acceleration = acceleration;
        _deceleration = deceleration;
        _driftPower = driftPower;
        _rotationSpeed = rotationSpeed;
    }

private:
    Ref<JoystickInputSO> _input;
    Ref<CharacterControllerDirection> _target;
    bool _accountForCameraRotation = true;
    float _acceleration = 0.1f;
    float _deceleration = 0.05f;
    float _driftPower = 0.1f;
    float _rotationSpeed = 0.1f;
};

}  // namespace seaside
