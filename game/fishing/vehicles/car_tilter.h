#pragma once
// CarTilter: leans a vehicle's body into a turn while it is driven. Each frame while active, the
// target lean is the signed angle about world up from the tilt target's forward to the stick
// direction on the ground, clamped to ±_tiltCurve(stick magnitude) degrees; the lean moves 10 % of
// the way there and is written as the tilt target's local Euler z. It switches on when the car
// takes a driver and off when it lets one go; as an IResetable it switches off flat.
//
// Ownership: writes _tiltTarget's local rotation (a model under the vehicle, not its root).
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/animation_curve.h"
#include "game/characters/joystick_input_so.h"
#include "game/fishing/vehicles/i_resetable.h"

namespace seaside {

class Car;

class CarTilter : public Component, public IResetable {
    SEASIDE_TYPE(CarTilter, Component)

public:
    static constexpr float LeanFraction = 0.1f;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Activate() { _active = true; }
    void Deactivate() { _active = false; }
    bool IsActive() const { return _active; }
    float LerpedAngle() const { return _lerpedAngle; }
    void ResetValues() override;
    void RevertValues() override { Activate(); }

    void Configure(Car* car, Transform* tiltTarget, JoystickInputSO* joystick, AnimationCurve tiltCurve);

private:
    Ref<Car> car;
    Ref<Transform> _tiltTarget;
    AnimationCurve _tiltCurve = AnimationCurve::Linear(0, 0, 1, 10);
    Ref<JoystickInputSO> _joystick;
    bool _active = true;
    float _lerpedAngle = 0;
    Ref<Car> _subscribedCar;
};

}  // namespace seaside
