#pragma once
// Registration of the queue class templates. Each template closed over an actor type is a kind of
// its own ("ActorQueue<Actor_Customer>"), named after the actor's registered type.
#include <string>

#include "game/carry/carry_generic.h"

// In the class body of Template<T>, as SEASIDE_TYPE is used in a plain class.
#define SEASIDE_QUEUE_TYPE(Template, Base) \
    SEASIDE_GENERIC_TYPE(Template<T>, Base, std::string(#Template "<") + T::StaticType().name + ">")

// After the class, at namespace scope: as SEASIDE_CARRY_DESCRIBER (the same frame-step detection).
#define SEASIDE_QUEUE_DESCRIBER(Template) SEASIDE_CARRY_DESCRIBER(Template)
