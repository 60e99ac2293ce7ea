/*
 * Turns the stored direction and intensity into a displacement for the body and a rotation for the
 * transform. Update does both from the same stored values; without a body the character still
 * turns but does not move.
 */
#include "game/characters/character_controller_direction.h"

#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "engine/time/time.h"
#include "game/characters/rotation_step.h"

namespace seaside {

void CharacterControllerDirection::Update() {
    if (CharacterBody* body = _characterController.Get()) {
        Move(*body);
    }
    Turn();
}

void CharacterControllerDirection::Move(CharacterBody& body) {
    if (_moveIntensity <= 0.0f) return;
    // With intensity 1, base speed 5 and a 0.02 second frame the step is 0.1. The direction is not
    // normalized, so one of length 0.5 halves the distance covered, although CurrentMoveSpeed does
    // not show it.
    const float step = _moveIntensity * BaseMoveSpeed() * Time::DeltaTime();
    const float drop = body.IsGrounded() ? 0.0f : Physics::Gravity().y * _gravityMultiplier;
    body.Move({step * _moveDirection.x, drop, step * _moveDirection.z});
}

void CharacterControllerDirection::Turn() {
    // A zero direction has no facing to turn to, so the last rotation is kept.
    if (!_updateRotation || glm::dot(_moveDirection, _moveDirection) < 1e-10f) return;
    float step = _rotationSpeed * Time::DeltaTime();
    // At intensity 0 this makes the step 0, so a standing character does not turn; at the default
    // speed of 5, 7.2 degrees per frame become 36.
    if (_moveSpeedAffectsRotationSpeed) step *= _moveIntensity * BaseMoveSpeed();
    Transform& transform = GetTransform();
    transform.SetRotation(RotateTowards(transform.Rotation(), Quat::LookRotation(_moveDirection, Vec3::Up), step));
}

SEASIDE_REGISTER(CharacterControllerDirection) {
    t.Implements<ICharacterMovementController>()
        .Implements<IMovingObject>()
        .Field("_characterController", &CharacterControllerDirection::_characterController)
        .Field("_baseMoveSpeed", &CharacterControllerDirection::_baseMoveSpeed)
        .Field("_gravityMultiplier", &CharacterControllerDirection::_gravityMultiplier)
        .Field("_updateRotation", &CharacterControllerDirection::_updateRotation)
        .Field("_moveSpeedAffectsRotationSpeed", &CharacterControllerDirection::_moveSpeedAffectsRotationSpeed)
        .Field("_rotationSpeed", &CharacterControllerDirection::_rotationSpeed)
        .Field("_moveDirection", &CharacterControllerDirection::_moveDirection)
        .Field("_moveIntensity", &CharacterControllerDirection::_moveIntensity)
        .Method("Stopper", &CharacterControllerDirection::Stopper);
}

}  // namespace seaside
