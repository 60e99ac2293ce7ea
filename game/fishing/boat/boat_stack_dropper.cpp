/*
 * Moves fish from the boat stack to the coast stack at a fixed pace after each driver exit.
 * Overlapping routines draw on the same two stacks, but each keeps its own count.
 */
#include "game/fishing/boat/boat_stack_dropper.h"

#include "engine/core/registry.h"

namespace seaside {

void BoatStackDropper::Start() {
    Car* boat = _boat.Get();
    if (!boat) return;
    boat->OnDriverExit.AddListener(this, &BoatStackDropper::Drop);
    _subscribedBoat.Reset(boat);
}

void BoatStackDropper::OnDestroy() {
    if (Car* boat = _subscribedBoat.Get()) boat->OnDriverExit.RemoveListener(this, &BoatStackDropper::Drop);
}

void BoatStackDropper::Drop() {
    StartRoutine(DropRoutine());
}

Routine BoatStackDropper::DropRoutine() {
    const FishStack_Multi* start = _boatStack.Get();
    const int count = start ? start->ObjectCount() : 0;
    // The count is fixed before the first pass: three fish give three passes, each followed by a
    // wait.
    for (int i = 0; i < count; ++i) {
        FishStack_Multi* boatStack = _boatStack.Get();
        FishStack_Multi* coastStack = _coastStack.Get();
        // Both stacks are looked up again after each wait and tested before GetObject, so no fish
        // is taken without a stack to receive it.
        if (boatStack && coastStack) {
            if (FishObject* fish = boatStack->GetObject()) coastStack->ReceiveObject(fish);
        }
        co_await WaitForSeconds(_dropInterval);
    }
}

SEASIDE_REGISTER(BoatStackDropper) {
    t.Field("_boat", &BoatStackDropper::_boat)
        .Field("_boatStack", &BoatStackDropper::_boatStack)
        .Field("_coastStack", &BoatStackDropper::_coastStack)
        .Field("_dropInterval", &BoatStackDropper::_dropInterval, FieldRange{0, 60});
}

}  // namespace seaside
