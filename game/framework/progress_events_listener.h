#pragma once
// ProgressEventsListener: relays a progress source's four events to wired events of the same names.
#include "engine/core/wired_event.h"
#include "game/framework/base_event_listener.h"
#include "game/framework/i_progress_events.h"

namespace seaside {

class ProgressEventsListener : public BaseEventListener {
    SEASIDE_TYPE(ProgressEventsListener, BaseEventListener)

public:
    WiredEvent<> OnProgressBegin;
    WiredEvent<float> OnProgressChange;
    WiredEvent<float> OnProgressCancel;
    WiredEvent<> OnProgressComplete;

    void Awake() override;

protected:
    void SubscribeToEvents() override;
    void UnsubscribeToEvents() override;

private:
    Ref<Object> _progressEventsObject;  // a component implementing IProgressEvents, or its object
    IProgressEvents* _progressEvents = nullptr;
    Ref<Object> _resolvedSource;  // guards _progressEvents against a destroyed source
};

}  // namespace seaside
