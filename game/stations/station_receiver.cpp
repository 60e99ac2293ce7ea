/*
 * Moves products from waiting carriers onto the input stack, from which GetProduct takes them
 * again. Update checks room and time, then TakeProduct picks the carrier and the product. The
 * timer is reset by the stack's receive-complete event, subscribed in Start, so the stack has to
 * be set before that.
 */
#include "game/stations/station_receiver.h"

#include "engine/core/registry.h"
#include "engine/time/time.h"
#include "game/stations/processing_station.h"

namespace seaside {

void StationReceiver::Start() {
    if (FishStack_Multi* stack = _stack.Get()) {
        stack->OnObjectReceiveComplete.Subscribe(this, &StationReceiver::ResetTimer);
        _subscribedStack = stack;
    }
}

void StationReceiver::OnDestroy() {
    if (FishStack_Multi* stack = _subscribedStack.Get())
        stack->OnObjectReceiveComplete.Unsubscribe(this, &StationReceiver::ResetTimer);
    _subscribedStack = {};
}

void StationReceiver::Update() {
    _timer += Time::DeltaTime();
    if (_enteredStaffs.Empty()) return;
    const ProcessingStation* station = Station();
    const FishStack_Multi* stack = _stack.Get();
    if (!station || !stack) return;
    // Taking a product does not reset the timer. At an interval of 0.2, frames at 0.20, 0.22 and
    // 0.24 can each take one if none has landed yet.
    if (stack->ObjectCount() < station->RegularCapacity() && _timer >= _receiveInterval) TakeProduct(*station);
}

void StationReceiver::TakeProduct(const ProcessingStation& station) {
    const FishType* output = station.OutputType();
    Staff* staff = _enteredStaffs.ChooseBest([output](const Staff& s) {
        const FishStack* carried = s.Stack();
        return carried && carried->HasObject() && s.CanGiveFor(output);
    });
    if (!staff) return;
    FishObject* product = nullptr;
    for (const Ref<FishType>& type : station.ReceiveTypes()) {
        if (!type) continue;
        product = staff->GetProductOfType(type.Get());
        // GetProductOfType has already removed the object from the carrier, so the loop must stop
        // at the first hit; another round would overwrite the pointer and lose that product.
        if (product) break;
    }
    // Null when the carrier holds only kinds the station does not accept, since the choice above
    // tests just that it holds something. _stack was checked by Update before this call.
    if (product) _stack->ReceiveObject(product);
}

FishObject* StationReceiver::GetProduct() {
    FishStack_Multi* stack = _stack.Get();
    return stack && stack->HasObject() ? stack->GetObject() : nullptr;
}

SEASIDE_REGISTER(StationReceiver) {
    t.Field("_stack", &StationReceiver::_stack)
        .Field("_assistantPoint", &StationReceiver::_assistantPoint)
        .Field("_receiveInterval", &StationReceiver::_receiveInterval)
        .Method("StaffEntered", &StationReceiver::StaffEntered)
        .Method("StaffExited", &StationReceiver::StaffExited);
}

}  // namespace seaside
