/*
 * Keeps a smoothed lean angle and writes it to the tilt target each frame while active. Start ties
 * the active flag to the car's enter and exit events, and OnDestroy unties it. Being switched off
 * merely stops the writing, so the last lean stays unless ResetValues flattens it.
 */
#include "game/fishing/vehicles/car_tilter.h"

#include <cmath>

#include "engine/core/registry.h"
#include "game/fishing/vehicles/car.h"

namespace seaside {
namespace {

// Signed angle in degrees about world up from `from` to `to`, both on the ground; 0 for a zero vector.
float SignedGroundAngle(const Vector3& from, const Vector3& to) {
    const Vector3 a{from.x, 0, from.z}, b{to.x, 0, to.z};
    if (glm::dot(a, a) < 1e-10f || glm::dot(b, b) < 1e-10f) return 0.0f;
    // Positive toward +x when facing +z: from (0, 0, 1) to (1, 0, 0) gives 90.
    return std::atan2(glm::cross(a, b).y, glm::dot(a, b)) * Math::Rad2Deg;
}

}  // namespace

void CarTilter::Configure(Car* owner, Transform* tiltTarget, JoystickInputSO* joystick,
                          AnimationCurve tiltCurve) {
    car.Reset(owner);
    _tiltTarget.Reset(tiltTarget);
    _joystick.Reset(joystick);
    _tiltCurve = std::move(tiltCurve);
}

void CarTilter::Start() {
    Car* owner = car.Get();
    if (!owner) return;
    owner->OnDriverEnter.AddListener(this, &CarTilter::Activate);
    owner->OnDriverExit.AddListener(this, &CarTilter::Deactivate);
    // Remembers the car actually subscribed to, since Configure can change car before OnDestroy
    // removes the listeners.
    _subscribedCar.Reset(owner);
}

void CarTilter::OnDestroy() {
    if (Car* owner = _subscribedCar.Get()) {
        owner->OnDriverEnter.RemoveListener(this, &CarTilter::Activate);
        owner->OnDriverExit.RemoveListener(this, &CarTilter::Deactivate);
    }
}

void CarTilter::Update() {
    Transform* target = _tiltTarget.Get();
    const JoystickInputSO* joystick = _joystick.Get();
    if (!_active || !target || !joystick) return;
    const Vector2 stick = joystick->Direction();
    // The default curve allows 5 degrees at half stick. A released stick gives angle 0, so the
    // lean eases back upright.
    const float limit = _tiltCurve.Evaluate(glm::length(stick));
    const float angle = SignedGroundAngle(target->Forward(), {stick.x, 0, stick.y});
    const float goal = Math::Clamp(angle, -limit, limit);
    // From 0 toward a goal of 10 the lean goes 1, then 1.9, and so on.
    _lerpedAngle += Math::DeltaAngle(_lerpedAngle, goal) * LeanFraction;
    Vector3 euler = target->LocalEulerAngles();
    euler.z = _lerpedAngle;
    target->SetLocalEulerAngles(euler);
}

void CarTilter::ResetValues() {
    // Comes first so that Update does not write the old lean over the flattened z.
    Deactivate();
    if (Transform* target = _tiltTarget.Get()) {
        Vector3 euler = target->LocalEulerAngles();
        euler.z = 0;
        target->SetLocalEulerAngles(euler);
    }
}

SEASIDE_REGISTER(CarTilter) {
    t.Implements<IResetable>()
        .Field("car", &CarTilter::car)
        .Field("_tiltTarget", &CarTilter::_tiltTarget)
        .Field("_tiltCurve", &CarTilter::_tiltCurve)
        .Field("_joystick", &CarTilter::_joystick)
        .Field("_active", &CarTilter::_active)
        .Method("Activate", &CarTilter::Activate)
        .Method("Deactivate", &CarTilter::Deactivate);
}

}  // namespace seaside
