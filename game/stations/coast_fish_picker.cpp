/*
 * Hands out fish from _stack on a timer: Update waits for a carrier and a full interval, then
 * GiveFish matches the top fish with a carrier.
 */
#include "game/stations/coast_fish_picker.h"

#include "engine/core/registry.h"
#include "engine/time/time.h"

namespace seaside {

void CoastFishPicker::Update() {
    _timer += Time::DeltaTime();
    if (_enteredStaffs.Empty() || _timer < _giveInterval) return;
    GiveFish();
    // Zeroed, not reduced by the interval: after 5 s alone at 0.2 s, a new carrier gets one fish,
    // not a burst of 25.
    _timer = 0.0f;
}

const FishObject* CoastFishPicker::NextFish() const {
    const FishStack_Multi* coast = _stack.Get();
    return coast && coast->HasObject() ? coast->ObjectAt(coast->ObjectCount() - 1) : nullptr;
}

void CoastFishPicker::GiveFish() {
    const FishObject* next = NextFish();
    if (!next) return;
    const FishType* kind = next->Type();
    // Chosen while the fish is still on the stack, so one that nobody can take stays there.
    Staff* staff = _enteredStaffs.ChooseBest([kind](const Staff& s) { return s.HasSpaceOnStack() && s.TakesRawFish(kind); });
    if (!staff) return;
    if (FishObject* fish = _stack->GetObject()) staff->Stack()->ReceiveObject(fish);
}

SEASIDE_REGISTER(CoastFishPicker) {
    t.Field("_stack", &CoastFishPicker::_stack)
        .Field("_assistantPoint", &CoastFishPicker::_assistantPoint)
        .Field("_giveInterval", &CoastFishPicker::_giveInterval)
        .Method("StaffEntered", &CoastFishPicker::StaffEntered)
        .Method("StaffExited", &CoastFishPicker::StaffExited);
}

}  // namespace seaside
