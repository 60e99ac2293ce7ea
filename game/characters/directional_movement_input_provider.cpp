/*
 * Feeds a direction controller from the shared stick once a frame. The stick is filtered by the
 * threshold, normalised and turned by the camera, then direction and intensity are handed over
 * separately. A stick below the threshold still writes zeros, so the controller does not keep its
 * last movement.
 */
#include "game/characters/directional_movement_input_provider.h"

#include <cmath>

#include "engine/camera/camera.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"

namespace seaside {
namespace {

// The main camera's yaw in degrees; 0 without a camera.
float CameraYaw() {
    const Camera* camera = Camera::Main();
    return camera ? camera->GetTransform().EulerAngles().y : 0.0f;
}

}  // namespace

void DirectionalMovementInputProvider::Update() {
    const JoystickInputSO* input = _input.Get();
    CharacterControllerDirection* target = _target.Get();
    if (!input || !target) return;

    Vector2 direction = input->Direction();
    float magnitude = glm::length(direction);
    // The comparison is strict: with 0.1, a magnitude of 0.1 passes and 0.05 becomes zero.
    if (_inputThreshold > magnitude) {
        direction = {0, 0};
        magnitude = 0.0f;
    }
    // A zeroed direction has length 0, and dividing by that would give NaN.
    const float length = glm::length(direction);
    direction = length > 1e-5f ? direction / length : Vector2{0, 0};

    Vector3 move{direction.x, 0.0f, direction.y};
    if (_accountForCameraRotation) {
        // Degrees to radians. At yaw 90, s is 1 and c is 0, so stick (0, 1) becomes move (1, 0,
        // 0).
        const float yaw = CameraYaw() * 0.017453292f;
        const float s = std::sin(yaw), c = std::cos(yaw);
        // Yaw turns +Z toward +X: (x, z) → (x cos + z sin, −x sin + z cos).
        move = {move.x * c + move.z * s, 0.0f, -move.x * s + move.z * c};
    }
    target->SetMoveDirection(move);
    target->SetMoveIntensity(magnitude);
}

SEASIDE_REGISTER(DirectionalMovementInputProvider) {
    t.Field("_input", &DirectionalMovementInputProvider::_input)
        .Field("_target", &DirectionalMovementInputProvider::_target)
        .Field("_accountForCameraRotation", &DirectionalMovementInputProvider::_accountForCameraRotation)
        .Field("_inputThreshold", &DirectionalMovementInputProvider::_inputThreshold);
}

}  // namespace seaside
