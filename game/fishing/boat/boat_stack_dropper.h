#pragma once
// BoatStackDropper: unloads the boat's catch onto the coast stack when the driver gets out. Each
// exit starts its own routine: n = the fish aboard at that moment; one fish at a time goes from the
// top of the boat stack to the coast stack (animated), _dropInterval seconds apart, the first at
// once. Boarding again meanwhile does not stop it.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/fishing/fish_stacks.h"
#include "game/fishing/vehicles/car.h"

namespace seaside {

class BoatStackDropper : public Component {
    SEASIDE_TYPE(BoatStackDropper, Component)

public:
    void Start() override;
    void OnDestroy() override;

    void Configure(Car* boat, FishStack_Multi* boatStack, FishStack_Multi* coastStack, float dropInterval) {
        _boat.Reset(boat);
        _boatStack.Reset(boatStack);
        _coastStack.Reset(coastStack);
        _dropInterval = dropInterval;
    }

private:
    void Drop();
    Routine DropRoutine();

    Ref<Car> _boat;
    Ref<FishStack_Multi> _boatStack;
    Ref<FishStack_Multi> _coastStack;
    float _dropInterval = 0.2f;
    Ref<Car> _subscribedBoat;
};

}  // namespace seaside
