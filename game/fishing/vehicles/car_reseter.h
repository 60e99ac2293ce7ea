#pragma once
// CarReseter: switches every steering piece on its object (each IResetable, found at creation) to
// its neutral state and back, for wiring.
#include <vector>

#include "engine/core/component.h"
#include "game/fishing/vehicles/i_resetable.h"

namespace seaside {

class CarReseter : public Component {
    SEASIDE_TYPE(CarReseter, Component)

public:
    void Awake() override;
    void ResetCarInput();
    void RevertCarInput();

private:
    std::vector<Ref<IResetable>> _resetables;  // the IResetable components on this object
};

}  // namespace seaside
