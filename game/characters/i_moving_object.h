#pragma once
// IMovingObject: how hard a character is asked to move, 0 … 1 (0 = standing). Swaying stacks read it.
#include "engine/core/type_macros.h"

namespace seaside {

class IMovingObject {
    SEASIDE_INTERFACE(IMovingObject)

public:
    virtual ~IMovingObject() = default;
    virtual float MoveIntensity() const = 0;
};

}  // namespace seaside
