#pragma once
// QueueActorNavmeshBase: a queue actor that walks on the navigation mesh with its
// CharacterControllerDestination. The queue gives it a position (UpdateDestination) and the facing
// to take there (UpdateLookDirection). On every arrival of its controller, also at destinations
// other code of the actor set, it turns toward the standing rotation over
// _lookRotationAdjustDuration seconds and raises DestinationReached. Until a queue has given it a
// facing it has none and does not turn. An actor switched off on its way to its place walks on
// when it is switched back on.
#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "engine/tween/tween.h"
#include "game/characters/character_controller_destination.h"
#include "game/customers/queue_actor.h"

namespace seaside {

class QueueActorNavmeshBase : public QueueActor {
    SEASIDE_TYPE(QueueActorNavmeshBase, QueueActor)

public:
    // Stops the turn in progress where it is and walks to position.
    virtual void UpdateDestination(const Vector3& position);
    // The facing to take on arrival: looking along direction, world up as up. Nothing turns yet.
    virtual void UpdateLookDirection(const Vector3& direction);
    // Forgets the facing: later arrivals do not turn (for an actor done with its queue).
    void ClearStandingRotation() { _hasStandingRotation = false; }

    void OnEnable() override;
    void OnDisable() override;

    CharacterControllerDestination* CharacterController() const { return _characterController.Get(); }
    void SetCharacterController(CharacterControllerDestination* controller);
    bool HasStandingRotation() const { return _hasStandingRotation; }
    const Quaternion& StandingRotation() const { return _standingRotation; }
    float LookRotationAdjustDuration() const { return _lookRotationAdjustDuration; }
    void SetLookRotationAdjustDuration(float seconds) { _lookRotationAdjustDuration = seconds; }

protected:
    virtual void OnCharacterControllerReachedDestination();

private:
    void SubscribeToController();
    void UnsubscribeFromController();
    void ResumeWalkToPlace();

    Ref<CharacterControllerDestination> _characterController;
    float _lookRotationAdjustDuration = 0.2f;  // seconds
    Quaternion _standingRotation = Quat::Identity;
    bool _hasStandingRotation = false;  // set by the first UpdateLookDirection
    Tween _standingRotationTween;
    Vector3 _place{0, 0, 0};  // the last position given by UpdateDestination
    bool _hasPlace = false;
};

}  // namespace seaside
