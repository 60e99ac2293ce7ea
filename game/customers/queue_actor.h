#pragma once
// QueueActor: a character that stands in an ActorQueue. The queue tells it where to stand (the
// movement variants below), calls Act when it is the head at the front and Leave when its action is
// over. The actor reports back through three events: DestinationReached when it stands where the
// queue sent it, ActionStarted and ActionFinished around its action. The queue waits for
// ActionFinished, so Act must lead to it eventually.
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace seaside {

class QueueActor : public Component {
    SEASIDE_TYPE(QueueActor, Component)

public:
    Event<> ActionStarted;
    Event<> ActionFinished;
    Event<> DestinationReached;

    virtual void RaiseDestinationReachedEvent();
    virtual void RaiseActionFinishedEvent();
    virtual void RaiseActionStartedEvent();
    // Begins the action (called once per visit to the front).
    virtual void Act() = 0;
    // Goes away from the front; after this the actor is no longer the queue's business.
    virtual void Leave() = 0;
};

}  // namespace seaside
