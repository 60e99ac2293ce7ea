/*
 * Passes distances to the follower and its arrivals back to the queue. An arrival comes by one of
 * two ways: the follower's event, or a flag set in UpdateDistanceOnPath and reported by Update
 * when the follower already stands at the distance.
 */
#include "game/customers/queue_actor_path_base.h"

#include "engine/core/registry.h"
#include "engine/time/time.h"

namespace seaside {

void QueueActorPathBase::UpdateDistanceOnPath(float distance) {
    BezierPathFollower* follower = _bezierPathFollower.Get();
    if (!follower) return;
    follower->SetDesiredDistanceOnPath(distance);
    // Asked after the new distance is set, so the answer is about that distance. A further call
    // before the report overwrites the flag, so a pending report is dropped when the newer
    // distance still has to be walked.
    _standingArrivalDue = follower->HasReachedDesiredDistance();
    _standingArrivalFrame = Time::FrameCount();
}

void QueueActorPathBase::OnEnable() {
    SubscribeToFollower();
}
void QueueActorPathBase::OnDisable() {
    UnsubscribeFromFollower();
}

void QueueActorPathBase::Update() {
    // Update may still run in the frame of the call: a distance given in frame 100 is reported in
    // frame 101 at the earliest.
    if (!_standingArrivalDue || Time::FrameCount() == _standingArrivalFrame) return;
    // Cleared before the event, since a listener may give the next distance at once and set the
    // flag again.
    _standingArrivalDue = false;
    RaiseDestinationReachedEvent();
}

void QueueActorPathBase::SetPathFollower(BezierPathFollower* follower) {
    const bool subscribed = IsActiveAndEnabled();
    if (subscribed) UnsubscribeFromFollower();
    _bezierPathFollower = Ref<BezierPathFollower>(follower);
    if (subscribed) SubscribeToFollower();
}

void QueueActorPathBase::OnCharacterControllerReachedDestination() {
    RaiseDestinationReachedEvent();
}

void QueueActorPathBase::SubscribeToFollower() {
    if (BezierPathFollower* follower = _bezierPathFollower.Get())
        follower->DestinationReached.Subscribe(this,
                                               &QueueActorPathBase::OnCharacterControllerReachedDestination);
}

void QueueActorPathBase::UnsubscribeFromFollower() {
    if (BezierPathFollower* follower = _bezierPathFollower.Get())
        follower->DestinationReached.Unsubscribe(
            this, &QueueActorPathBase::OnCharacterControllerReachedDestination);
}

SEASIDE_REGISTER(QueueActorPathBase) {
    t.Field("_bezierPathFollower", &QueueActorPathBase::_bezierPathFollower);
}

}  // namespace seaside
