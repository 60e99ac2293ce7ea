#pragma once
// ShiftIntensitySource: how strongly something that carries a stack is moving (0 = not moving).
// Swaying stacks read it every frame; a character's move-intensity tracker provides it.
#include "engine/core/component.h"

namespace seaside {

class ShiftIntensitySource : public Component {
    SEASIDE_TYPE(ShiftIntensitySource, Component)

public:
    virtual float ShiftIntensity() const = 0;
};

}  // namespace seaside
