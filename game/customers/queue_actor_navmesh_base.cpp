/*
 * Turns a place and a facing into a walk followed by a turn. UpdateDestination starts the walk,
 * and the controller's arrival event starts the turn and passes the arrival on. The controller is
 * listened to only while the actor is enabled, so enabling, disabling and swapping the controller
 * all have to keep that subscription in step.
 */
#include "game/customers/queue_actor_navmesh_base.h"

#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/tween/tweens.h"

namespace seaside {

void QueueActorNavmeshBase::UpdateDestination(const Vector3& position) {
    // A turn left running would go on rotating the actor while it walks to the new place.
    _standingRotationTween.Kill();
    _place = position;
    _hasPlace = true;
    if (CharacterControllerDestination* controller = _characterController.Get())
        controller->SetDestination(position);
}

void QueueActorNavmeshBase::UpdateLookDirection(const Vector3& direction) {
    _standingRotation = Quat::LookRotation(direction, Vec3::Up);
    _hasStandingRotation = true;
}

void QueueActorNavmeshBase::OnEnable() {
    // Subscribed before the walk is resumed, so that an arrival raised by the resumed walk is
    // heard.
    SubscribeToController();
    ResumeWalkToPlace();
}

// A disabled agent forgets its path. When the last walk of the actor's controller was to its place
// and did not end there, it is asked for again (the agent, earlier on the object, is enabled by now).
void QueueActorNavmeshBase::ResumeWalkToPlace() {
    CharacterControllerDestination* controller = _characterController.Get();
    const NavMeshAgent* agent = controller ? controller->Agent() : nullptr;
    // A destination other than _place means that the controller was last sent elsewhere, and that
    // walk must not be replaced by the one to the place.
    if (!_hasPlace || !agent || controller->ReachedDestination() || agent->Destination() != _place) return;
    if (agent->IsActiveAndEnabled()) controller->SetDestination(_place);
}
void QueueActorNavmeshBase::OnDisable() {
    UnsubscribeFromController();
}

void QueueActorNavmeshBase::SetCharacterController(CharacterControllerDestination* controller) {
    // The old controller must lose the handler before the Ref is replaced, or its arrivals would
    // still be reported. While the actor is disabled nothing is subscribed, and OnEnable does it
    // later.
    const bool subscribed = IsActiveAndEnabled();
    if (subscribed) UnsubscribeFromController();
    _characterController = Ref<CharacterControllerDestination>(controller);
    if (subscribed) SubscribeToController();
}

void QueueActorNavmeshBase::OnCharacterControllerReachedDestination() {
    CharacterControllerDestination* controller = _characterController.Get();
    if (_hasStandingRotation && controller)
        _standingRotationTween =
            Tweens::Rotate(controller->GetTransform(), _standingRotation, _lookRotationAdjustDuration);
    // Raised as the turn starts, not when it ends: with the default duration listeners hear it
    // about 0.2 seconds before the facing is reached.
    RaiseDestinationReachedEvent();
}

void QueueActorNavmeshBase::SubscribeToController() {
    if (CharacterControllerDestination* controller = _characterController.Get())
        controller->DestinationReached.Subscribe(
            this, &QueueActorNavmeshBase::OnCharacterControllerReachedDestination);
}

void QueueActorNavmeshBase::UnsubscribeFromController() {
    if (CharacterControllerDestination* controller = _characterController.Get())
        controller->DestinationReached.Unsubscribe(
            this, &QueueActorNavmeshBase::OnCharacterControllerReachedDestination);
}

SEASIDE_REGISTER(QueueActorNavmeshBase) {
    t.Field("_characterController", &QueueActorNavmeshBase::_characterController)
        .Field("_lookRotationAdjustDuration", &QueueActorNavmeshBase::_lookRotationAdjustDuration, {0, 60});
}

}  // namespace seaside
