/*
 * Passes the progress events of another object on to this listener's own wired events. Awake finds
 * the source once, and SubscribeToEvents and UnsubscribeToEvents then attach and detach four
 * forwarders on it. Without a usable source both do nothing.
 */
#include "game/framework/progress_events_listener.h"

#include "engine/core/game_object.h"
#include "game/framework/i_progress_events.h"

namespace seaside {

SEASIDE_REGISTER_INTERFACE(IProgressEvents)

void ProgressEventsListener::Awake() {
    Object* source = _progressEventsObject.Get();
    // A null source passes through both casts as null, so an unset reference simply leaves the
    // listener without a source.
    _progressEvents = dynamic_cast<IProgressEvents*>(source);
    if (!_progressEvents) {
        // When a whole game object is wired, its component that implements the interface is used.
        if (auto* object = dynamic_cast<GameObject*>(source)) _progressEvents = object->GetComponent<IProgressEvents>();
    }
    _resolvedSource = _progressEvents ? dynamic_cast<Object*>(_progressEvents) : nullptr;
    // Called last, so the source is already resolved when the base class code runs.
    BaseEventListener::Awake();
}

// Each forwarder is keyed by the wired event it feeds, so detaching finds it again.
void ProgressEventsListener::SubscribeToEvents() {
    if (!_resolvedSource || !_progressEvents) return;
    // The forwarders capture `this`, so they must be detached before the listener is destroyed.
    _progressEvents->OnProgressBegin().Subscribe(SubscriptionKey::Of(&OnProgressBegin), [this] { OnProgressBegin.Invoke(); });
    _progressEvents->OnProgressChange().Subscribe(SubscriptionKey::Of(&OnProgressChange),
                                                  [this](float v) { OnProgressChange.Invoke(v); });
    _progressEvents->OnProgressCancel().Subscribe(SubscriptionKey::Of(&OnProgressCancel),
                                                  [this](float v) { OnProgressCancel.Invoke(v); });
    _progressEvents->OnProgressComplete().Subscribe(SubscriptionKey::Of(&OnProgressComplete),
                                                    [this] { OnProgressComplete.Invoke(); });
}

void ProgressEventsListener::UnsubscribeToEvents() {
    if (!_resolvedSource || !_progressEvents) return;
    _progressEvents->OnProgressBegin().Unsubscribe(SubscriptionKey::Of(&OnProgressBegin));
    _progressEvents->OnProgressChange().Unsubscribe(SubscriptionKey::Of(&OnProgressChange));
    _progressEvents->OnProgressCancel().Unsubscribe(SubscriptionKey::Of(&OnProgressCancel));
    _progressEvents->OnProgressComplete().Unsubscribe(SubscriptionKey::Of(&OnProgressComplete));
}

// The two members that Awake works out are not registered as fields.
SEASIDE_REGISTER(ProgressEventsListener) {
    t.Field("_progressEventsObject", &ProgressEventsListener::_progressEventsObject)
        .Field("OnProgressBegin", &ProgressEventsListener::OnProgressBegin)
        .Field("OnProgressChange", &ProgressEventsListener::OnProgressChange)
        .Field("OnProgressCancel", &ProgressEventsListener::OnProgressCancel)
        .Field("OnProgressComplete", &ProgressEventsListener::OnProgressComplete);
}

}  // namespace seaside
