#include "game/framework/gameplay_events.h"

#include "engine/core/world.h"

namespace seaside {

// The current world's: observers of one world never hear another.
GameplayEvents& GameplayEvents::Current() { return World::Current().Value<GameplayEvents>(); }

}  // namespace seaside
