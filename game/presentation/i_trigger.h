#pragma once
// ITrigger: a volume that reports the scene objects entering and leaving it.
#include "engine/core/event.h"
#include "engine/core/type_macros.h"

namespace seaside {

class GameObject;

class ITrigger {
    SEASIDE_INTERFACE(ITrigger)

public:
    virtual ~ITrigger() = default;
    virtual Event<GameObject*>& EnterEvent() = 0;
    virtual Event<GameObject*>& ExitEvent() = 0;
};

}  // namespace seaside
