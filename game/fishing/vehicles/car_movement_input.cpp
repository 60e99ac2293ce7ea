/*
 * Blends the controller's current intensity and direction toward the stick and writes them back,
 * so the controller itself carries the inertia between frames. A pushed stick also turns this
 * object. Releasing it only fades the intensity, leaving direction and rotation as they were.
 */
#include "game/fishing/vehicles/car_movement_input.h"

#include <cmath>

#include "engine/camera/camera.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"

namespace seaside {
namespace {

// The stick direction laid on the ground, turned by the main camera's yaw.
Vector3 GroundDirection(const Vector2& stick, bool accountForCameraRotation) {
    Vector3 d{stick.x, 0.0f, stick.y};
    if (!accountForCameraRotation) return d;
    const Camera* camera = Camera::Main();
    const float yaw = camera ? camera->GetTransform().EulerAngles().y * Math::Deg2Rad : 0.0f;
    const float s = std::sin(yaw), c = std::cos(yaw);
    // With a yaw of 90 degrees, stick (0, 1) becomes (1, 0, 0). Without a main camera the stick is
    // read along the world axes.
    return {d.x * c + d.z * s, 0.0f, -d.x * s + d.z * c};
}

}  // namespace

void CarMovementInput::Update() {
    const JoystickInputSO* input = _input.Get();
    CharacterControllerDirection* target = _target.Get();
    if (!input || !target || !target->IsActiveAndEnabled()) return;

    const float m = glm::length(input->Direction());
    float intensity = target->MoveIntensity();
    // The turn keeps the stick's length, so this test also keeps a zero vector out of
    // LookRotation.
    if (m != 0.0f) {
        const Vector3 d = GroundDirection(input->Direction(), _accountForCameraRotation);
        intensity += (m - intensity) * Math::Clamp01(_acceleration);
        const Vector3 current = target->MoveDirection();
        target->SetMoveDirection(current + (d - current) * Math::Clamp01(_driftPower));
        Transform& transform = GetTransform();
        // Uses the intensity just raised: from rest, a full push at the default tuning turns only
        // 0.1 × 0.1 = 0.01 of the way.
        transform.SetRotation(
            Quat::Slerp(transform.Rotation(), Quat::LookRotation(d), _rotationSpeed * intensity));
    } else {
        intensity -= intensity * Math::Clamp01(_deceleration);
    }
    target->SetMoveIntensity(intensity);
}

SEASIDE_REGISTER(CarMovementInput) {
    t.Field("_input", &CarMovementInput::_input)
        .Field("_target", &CarMovementInput::_target)
        .Field("_accountForCameraRotation", &CarMovementInput::_accountForCameraRotation)
        .Field("_acceleration", &CarMovementInput::_acceleration)
        .Field("_deceleration", &CarMovementInput::_deceleration)
        .Field("_driftPower", &CarMovementInput::_driftPower)
        .Field("_rotationSpeed", &CarMovementInput::_rotationSpeed);
}

}  // namespace seaside
