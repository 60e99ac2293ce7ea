#pragma once
// CharacterControllerDirection: walks a character body in a horizontal direction at an intensity
// (0 = standing, 1 = the base speed). Every frame it moves first, then turns toward the direction.
// The player on foot, the boat and the path and target followers drive it by writing MoveDirection
// and MoveIntensity; it keeps the last values until someone writes new ones.
//
// Gravity: while it moves and the body is not grounded, the frame's displacement gets the world
// gravity's vertical component × _gravityMultiplier as a drop for that frame (the body stops it at
// the ground). A character that is not steered does not fall.
//
// Ownership: the body writes the object's position; this controller writes its rotation.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/character_body.h"
#include "game/characters/i_character_movement_controller.h"
#include "game/characters/i_moving_object.h"
#include "game/framework/value_reference.h"

namespace seaside {

class CharacterControllerDirection : public Component,
                                     public ICharacterMovementController,
                                     public IMovingObject {
    SEASIDE_TYPE(CharacterControllerDirection, Component)

public:
    void Update() override;

    float CurrentMoveSpeed() const override { return _moveIntensity * BaseMoveSpeed(); }
    float MoveIntensity() const override { return _moveIntensity; }
    void SetMoveIntensity(float intensity) { _moveIntensity = intensity; }
    float BaseMoveSpeed() const { return _baseMoveSpeed.Value(); }
    void SetBaseMoveSpeed(float speed) { _baseMoveSpeed.SetValue(speed); }
    const Vector3& MoveDirection() const { return _moveDirection; }
    void SetMoveDirection(const Vector3& direction) { _moveDirection = {direction.x, 0.0f, direction.z}; }
    // Stops the character (keeps its direction). For wired events.
    void Stopper() { _moveIntensity = 0.0f; }

    CharacterBody* Body() const { return _characterController.Get(); }
    void SetBody(CharacterBody* body) { _characterController = Ref<CharacterBody>(body); }
    void SetGravityMultiplier(float multiplier) { _gravityMultiplier = multiplier; }
    void SetUpdateRotation(bool update) { _updateRotation = update; }
    void SetMoveSpeedAffectsRotationSpeed(bool affects) { _moveSpeedAffectsRotationSpeed = affects; }
    void SetRotationSpeed(float degreesPerSecond) { _rotationSpeed = degreesPerSecond; }

private:
    void Move(CharacterBody& body);
    void Turn();

    Ref<CharacterBody> _characterController;
    FloatReference _baseMoveSpeed{5.0f};
    float _gravityMultiplier = 1.0f;
    bool _updateRotation = true;
    bool _moveSpeedAffectsRotationSpeed = true;
    float _rotationSpeed = 360.0f;  // degrees per second
    Vector3 _moveDirection{0, 0, 0};
    float _moveIntensity = 0.0f;
};

}  // namespace seaside
