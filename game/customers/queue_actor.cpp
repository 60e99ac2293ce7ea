/*
 * Raises each event through a virtual method, so a subclass can add to a report while its callers
 * stay unchanged.
 */
#include "game/customers/queue_actor.h"

#include "engine/core/registry.h"

namespace seaside {

void QueueActor::RaiseDestinationReachedEvent() {
    DestinationReached.Raise();
}
void QueueActor::RaiseActionFinishedEvent() {
    ActionFinished.Raise();
}
void QueueActor::RaiseActionStartedEvent() {
    ActionStarted.Raise();
}

SEASIDE_REGISTER(QueueActor) {}

}  // namespace seaside
