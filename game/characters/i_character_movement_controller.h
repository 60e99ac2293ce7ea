#pragma once
// ICharacterMovementController: how fast a character moves right now (world units per second).
// Animation reads it to drive the walk cycle.
#include "engine/core/type_macros.h"

namespace seaside {

class ICharacterMovementController {
    SEASIDE_INTERFACE(ICharacterMovementController)

public:
    virtual ~ICharacterMovementController() = default;
    virtual float CurrentMoveSpeed() const = 0;
};

}  // namespace seaside
