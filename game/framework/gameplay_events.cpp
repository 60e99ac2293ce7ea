#include "game/framework/gameplay_events.h"

namespace seaside {

// World state, kept here until the world owns it.
GameplayEvents& GameplayEvents::Current() {
    static GameplayEvents events;
    return events;
}

}  // namespace seaside
