#pragma once
// Relay components that raise a wired event at a fixed moment of their lifecycle, or on request.
#include "engine/core/component.h"
#include "engine/core/wired_event.h"

namespace seaside {

// Raises Event at creation.
class CreateWiredEvent : public Component {
    SEASIDE_TYPE(CreateWiredEvent, Component)

public:
    WiredEvent<> Event;
    void Awake() override { Event.Invoke(); }
};

// Raises Event at the component's first frame.
class FirstFrameWiredEvent : public Component {
    SEASIDE_TYPE(FirstFrameWiredEvent, Component)

public:
    WiredEvent<> Event;
    void Start() override { Event.Invoke(); }
};

// Raises Event each time the component is enabled (right after creation too, if it starts enabled).
class EnableWiredEvent : public Component {
    SEASIDE_TYPE(EnableWiredEvent, Component)

public:
    WiredEvent<> Event;
    void OnEnable() override { Event.Invoke(); }
};

// Raises Event each time the component is disabled (before destruction too).
class DisableWiredEvent : public Component {
    SEASIDE_TYPE(DisableWiredEvent, Component)

public:
    WiredEvent<> Event;
    void OnDisable() override { Event.Invoke(); }
};

class EnableDisableWiredEvent : public Component {
    SEASIDE_TYPE(EnableDisableWiredEvent, Component)

public:
    WiredEvent<> EnableEvent;
    WiredEvent<> DisableEvent;
    void OnEnable() override { EnableEvent.Invoke(); }
    void OnDisable() override { DisableEvent.Invoke(); }
};

// Raises Event when destroyed.
class DestroyWiredEvent : public Component {
    SEASIDE_TYPE(DestroyWiredEvent, Component)

public:
    WiredEvent<> Event;
    void OnDestroy() override { Event.Invoke(); }
};

// Raises Event on Play(), or `delay` seconds of game time after PlayDelayed(delay). Only the
// destruction of this component drops a delayed play: it is scheduled on an inactive object too,
// and deactivating the object meanwhile neither drops nor delays it.
class PlayableWiredEvent : public Component {
    SEASIDE_TYPE(PlayableWiredEvent, Component)

public:
    WiredEvent<> Event;
    void Play() { Event.Invoke(); }
    void PlayDelayed(float delay);
};

}  // namespace seaside
