/*
 * Answers, from the current state of the places, whether a walk there makes sense and where fish
 * can be fetched. A null place or stack counts as unable to serve, so callers can pass unset
 * references straight in. Ask FishAvailable before relying on FishPoint, which falls back to the
 * spot's point without checking that the spot is active or holds fish.
 */
#include "game/assistants/assistant_places.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "game/stations/processing_station.h"

namespace seaside::AssistantPlaces {
namespace {

bool Active(const Component* place) { return place && place->GetGameObject().ActiveInHierarchy(); }

bool HoldsObject(const FishStack_Multi* stack) { return stack && stack->HasObject(); }

bool CoastServes(const CoastFishPicker* coast, const Staff* carrier) {
    const FishObject* next = coast ? coast->NextFish() : nullptr;
    return next && (!carrier || carrier->TakesRawFish(next->Type()));
}

bool SpotHoldsFish(const PassiveIncome* passiveIncome) {
    return Active(passiveIncome) && HoldsObject(passiveIncome->Stack());
}

}  // namespace

bool FishAvailable(const CoastFishPicker* coast, const PassiveIncome* passiveIncome, const Staff* carrier) {
    return SpotHoldsFish(passiveIncome) || CoastServes(coast, carrier);
}

Transform* FishPoint(const CoastFishPicker* coast, const PassiveIncome* passiveIncome, const Staff* carrier) {
    // The coast is tested first, so it wins when both places could serve.
    if (CoastServes(coast, carrier)) return coast->AssistantPoint();
    return passiveIncome ? passiveIncome->AssistantPoint() : nullptr;
}

bool GiverAvailable(const StationGiver* giver) { return Active(giver) && HoldsObject(giver->Stack()); }

bool ReceiverHasRoom(const StationReceiver* receiver) {
    if (!Active(receiver) || !receiver->Stack()) return false;
    const FishStack_Multi& stack = *receiver->Stack();
    // The smaller limit decides: with a stack Capacity of 10 and a RegularCapacity of 6, a sixth
    // object leaves no room. Without a station, only the stack's own capacity counts.
    int limit = stack.Capacity();
    if (const ProcessingStation* station = receiver->Station()) limit = std::min(limit, station->RegularCapacity());
    return stack.ObjectCount() < limit;
}

bool ShelfHasRoom(const Shelf* shelf) {
    if (!Active(shelf) || !shelf->Stack()) return false;
    const FishStack_Multi& stack = *shelf->Stack();
    return stack.ObjectCount() < std::min(stack.Capacity(), shelf->Capacity());
}

}  // namespace seaside::AssistantPlaces
