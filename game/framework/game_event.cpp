/*
 * Links a listener component to its event asset between enable and disable, and registers both
 * types. A raise reaches HandleRaised, which invokes the wired Response.
 */
#include "game/framework/game_event.h"

#include "game/framework/game_event_listener.h"

namespace seaside {

void GameEventListener::OnEnable() {
    // An Event assigned while already enabled takes effect only at the next enable.
    if (GameEvent* e = Event.Get()) {
        e->Raised.Subscribe(this, &GameEventListener::HandleRaised);
        _subscribedTo = e;
    }
}

void GameEventListener::OnDisable() {
    if (GameEvent* e = _subscribedTo.Get()) e->Raised.Unsubscribe(this, &GameEventListener::HandleRaised);
    _subscribedTo.Reset();
}

SEASIDE_REGISTER(GameEvent) { t.Method("Raise", &GameEvent::Raise); }

SEASIDE_REGISTER(GameEventListener) {
    t.Field("Event", &GameEventListener::Event).Field("Response", &GameEventListener::Response);
}

}  // namespace seaside
