/*
 * Moves fish from the coast stack to carriers, one per hand-out. Update decides when, GiveFish
 * decides who and whether there is anything to give.
 */
#include "game/stations/coast_fish_picker.h"

#include "engine/core/registry.h"
#include "engine/time/time.h"

namespace seaside {

void CoastFishPicker::Update() {
    _timer += Time::DeltaTime();
    if (_enteredStaffs.Empty() || _timer < _giveInterval) return;
    GiveFish();
    // Zeroing drops the overshoot: with the default 0.2 s interval and 0.15 s frames, a hand-out
    // comes every 0.3 s.
    _timer = 0.0f;
}

void CoastFishPicker::GiveFish() {
    Staff* staff = _enteredStaffs.ChooseBest([](const Staff& s) { return s.HasSpaceOnStack(); });
    FishStack_Multi* coast = _stack.Get();
    if (!staff || !coast || !coast->HasObject()) return;
    if (FishObject* fish = coast->GetObject()) staff->Stack()->ReceiveObject(fish);
}

SEASIDE_REGISTER(CoastFishPicker) {
    t.Field("_stack", &CoastFishPicker::_stack)
        .Field("_assistantPoint", &CoastFishPicker::_assistantPoint)
        .Field("_giveInterval", &CoastFishPicker::_giveInterval)
        .Method("StaffEntered", &CoastFishPicker::StaffEntered)
        .Method("StaffExited", &CoastFishPicker::StaffExited);
}

}  // namespace seaside
