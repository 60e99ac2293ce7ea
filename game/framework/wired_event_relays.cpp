/*
 * Registers the relay components, exposing their events as fields and the two play calls as
 * methods, and implements the delayed play.
 */
#include "game/framework/wired_event_relays.h"

#include "game/framework/invoke_delayed.h"

namespace seaside {

void PlayableWiredEvent::PlayDelayed(float delay) {
    // The delay ends in an ordinary Play() call, so Event is raised as it is wired at that moment,
    // not as it was when the delay was requested.
    InvokeDelayedUnlessDestroyed(this, TweenCallback(this, &PlayableWiredEvent::Play), delay);
}

SEASIDE_REGISTER(CreateWiredEvent) { t.Field("Event", &CreateWiredEvent::Event); }
SEASIDE_REGISTER(FirstFrameWiredEvent) { t.Field("Event", &FirstFrameWiredEvent::Event); }
SEASIDE_REGISTER(EnableWiredEvent) { t.Field("Event", &EnableWiredEvent::Event); }
SEASIDE_REGISTER(DisableWiredEvent) { t.Field("Event", &DisableWiredEvent::Event); }
SEASIDE_REGISTER(EnableDisableWiredEvent) {
    t.Field("EnableEvent", &EnableDisableWiredEvent::EnableEvent)
        .Field("DisableEvent", &EnableDisableWiredEvent::DisableEvent);
}
SEASIDE_REGISTER(DestroyWiredEvent) { t.Field("Event", &DestroyWiredEvent::Event); }
SEASIDE_REGISTER(PlayableWiredEvent) {
    t.Field("Event", &PlayableWiredEvent::Event)
        .Method("Play", &PlayableWiredEvent::Play)
        .Method("PlayDelayed", &PlayableWiredEvent::PlayDelayed);
}

}  // namespace seaside
