#pragma once
// GameEventListener: turns a GameEvent into a wired response while the component is enabled.
#include "engine/core/component.h"
#include "engine/core/wired_event.h"
#include "game/framework/game_event.h"

namespace seaside {

class GameEventListener : public Component {
    SEASIDE_TYPE(GameEventListener, Component)

public:
    Ref<GameEvent> Event;
    WiredEvent<> Response;

    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleRaised() { Response.Invoke(); }
    Ref<GameEvent> _subscribedTo;  // the asset subscribed to, so a later change of Event unsubscribes right
};

}  // namespace seaside
