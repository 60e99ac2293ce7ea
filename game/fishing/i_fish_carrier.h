#pragma once
// IFishCarrier: what a fishing place needs of someone who carries its catch away: the stack the
// fish go to, whether it has room, and its priority (where several wait at one place, the higher
// priority is served first). The stations' Staff is the carrier of the player and of every
// assistant.
#include "engine/core/type_macros.h"

namespace seaside {

class FishStack;

class IFishCarrier {
    SEASIDE_INTERFACE(IFishCarrier)

public:
    virtual ~IFishCarrier() = default;
    virtual FishStack* Stack() const = 0;
    virtual int Priority() const = 0;
    virtual bool HasSpaceOnStack() const = 0;
};

}  // namespace seaside
