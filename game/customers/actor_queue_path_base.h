#pragma once
// ActorQueuePathBase<T>: a queue whose actors move along the queue's own path to the distance of
// their place. An actor whose follower is on no path, or on another one, is put on the queue's path
// first (from the distance along it closest to where the actor stands).
#include "game/customers/actor_queue_base.h"
#include "game/customers/queue_actor_path_base.h"

namespace seaside {

template <class T>
class ActorQueuePathBase : public ActorQueueBase<T> {
    static_assert(std::is_base_of_v<QueueActorPathBase, T>, "actors of this queue follow a path");
    SEASIDE_QUEUE_TYPE(ActorQueuePathBase, ActorQueueBase<T>)

protected:
    void OnUpdateActorData(int actorIndex, T& actor) override {
        BezierPathFollower* follower = actor.PathFollower();
        if (follower && this->QueuePath() && follower->Path() != this->QueuePath())
            follower->SetPath(this->QueuePath());
        actor.UpdateDistanceOnPath(this->GetActorDistanceByIndex(actorIndex));
    }
};

SEASIDE_QUEUE_DESCRIBER(ActorQueuePathBase)
template <class T>
void TypeDescriber<ActorQueuePathBase<T>>::Describe(TypeBuilder<ActorQueuePathBase<T>>&) {}

}  // namespace seaside
