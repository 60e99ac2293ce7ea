/*
 * Moves finished products from the output stack to waiting carriers, at most one per Update.
 * ReceiveProduct fills the stack, and GiveProduct chooses a carrier and takes from it.
 */
#include "game/stations/station_giver.h"

#include "engine/core/registry.h"
#include "engine/time/time.h"
#include "game/stations/processing_station.h"

namespace seaside {

void StationGiver::Update() {
    _timer += Time::DeltaTime();
    if (_enteredStaffs.Empty() || _timer < _giveInterval) return;
    if (const ProcessingStation* station = Station()) GiveProduct(*station);
}

void StationGiver::GiveProduct(const ProcessingStation& station) {
    const FishType* output = station.OutputType();
    Staff* staff =
        _enteredStaffs.ChooseBest([output](const Staff& s) { return !s.IsFullOnStack() && s.CanPickType(output); });
    FishStack_Multi* stack = _stack.Get();
    if (!staff || !stack || !stack->HasObject()) return;
    // Stack() cannot be null here: a carrier without a stack counts as full and is not chosen.
    staff->Stack()->ReceiveObject(stack->GetObject());
    // Reached only after a real hand-over. With an interval of 0.2 and 3 seconds of waiting, the
    // next product goes out at once and the one after it 0.2 seconds later.
    _timer = 0.0f;
}

void StationGiver::ReceiveProduct(FishObject* product) {
    if (FishStack_Multi* stack = _stack.Get()) stack->ReceiveObject(product);
}

SEASIDE_REGISTER(StationGiver) {
    t.Field("_stack", &StationGiver::_stack)
        .Field("_assistantPoint", &StationGiver::_assistantPoint)
        .Field("_giveInterval", &StationGiver::_giveInterval)
        .Method("StaffEntered", &StationGiver::StaffEntered)
        .Method("StaffExited", &StationGiver::StaffExited);
}

}  // namespace seaside
