/*
 * Maps the chosen mode to one lifecycle step that subscribes and one that unsubscribes. The mode
 * is read afresh at each step, so changing it after Awake can leave the two unpaired.
 */
#include "game/framework/base_event_listener.h"

namespace seaside {

void BaseEventListener::Awake() {
    if (_subscribeMethod == EventSubscribeMethod::CreateDestroy) SubscribeToEvents();
}

void BaseEventListener::OnEnable() {
    if (_subscribeMethod == EventSubscribeMethod::EnableDisable) SubscribeToEvents();
}

void BaseEventListener::Start() {
    if (_subscribeMethod == EventSubscribeMethod::FirstFrameDestroy) SubscribeToEvents();
}

void BaseEventListener::OnDisable() {
    if (_subscribeMethod == EventSubscribeMethod::EnableDisable) UnsubscribeToEvents();
}

void BaseEventListener::OnDestroy() {
    // In FirstFrameDestroy mode this also runs if Start never subscribed, so UnsubscribeToEvents
    // must tolerate that.
    if (_subscribeMethod == EventSubscribeMethod::FirstFrameDestroy ||
        _subscribeMethod == EventSubscribeMethod::CreateDestroy)
        UnsubscribeToEvents();
}

SEASIDE_REGISTER(BaseEventListener) { t.Field("_subscribeMethod", &BaseEventListener::_subscribeMethod); }

}  // namespace seaside
