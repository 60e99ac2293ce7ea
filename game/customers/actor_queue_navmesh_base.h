#pragma once
// ActorQueueNavmeshBase<T>: a queue whose actors walk on the navigation mesh to the position of
// their place and turn, once there, along the path's direction (toward the front).
#include "game/customers/actor_queue_base.h"
#include "game/customers/queue_actor_navmesh_base.h"

namespace seaside {

template <class T>
class ActorQueueNavmeshBase : public ActorQueueBase<T> {
    static_assert(std::is_base_of_v<QueueActorNavmeshBase, T>,
                  "actors of this queue walk on the navigation mesh");
    SEASIDE_QUEUE_TYPE(ActorQueueNavmeshBase, ActorQueueBase<T>)

protected:
    void OnUpdateActorData(int actorIndex, T& actor) override {
        actor.UpdateDestination(this->GetActorPositionByIndex(actorIndex));
        actor.UpdateLookDirection(this->GetActorDirectionByIndex(actorIndex));
    }
};

SEASIDE_QUEUE_DESCRIBER(ActorQueueNavmeshBase)
template <class T>
void TypeDescriber<ActorQueueNavmeshBase<T>>::Describe(TypeBuilder<ActorQueueNavmeshBase<T>>&) {}

}  // namespace seaside
