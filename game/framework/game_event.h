#pragma once
// GameEvent: an event kept in a shared data asset, so unrelated scene objects can raise it and
// listen to it without knowing each other. Scenes raise it through wired calls to Raise().
#include "engine/core/asset.h"
#include "engine/core/event.h"

namespace seaside {

class GameEvent : public Asset {
    SEASIDE_TYPE(GameEvent, Asset)

public:
    ::seaside::Event<> Raised;

    void Raise() { Raised.Raise(); }
};

}  // namespace seaside
