#pragma once
// What an assistant asks of the places it works between. The places themselves decide what they
// hand over or take (their own triggers, intervals and priorities); these checks only tell whether
// walking there makes sense now.
#include "engine/core/transform.h"
#include "game/fishing/passive_income/passive_income.h"
#include "game/stations/coast_fish_picker.h"
#include "game/stations/shelf.h"
#include "game/stations/staff.h"
#include "game/stations/station_giver.h"
#include "game/stations/station_receiver.h"

namespace seaside::AssistantPlaces {

// Fish can be fetched by carrier: the passive-income spot is set, active in the hierarchy and holds
// a fish, or the coast's next fish is of a kind the carrier takes (the coast hands out its top
// fish only; a carrier with no Staff takes every kind).
bool FishAvailable(const CoastFishPicker* coast, const PassiveIncome* passiveIncome, const Staff* carrier);
// Where to fetch fish: the coast's assistant point while it serves the carrier, else the spot's.
// nullptr when that place (or its point) is missing.
Transform* FishPoint(const CoastFishPicker* coast, const PassiveIncome* passiveIncome, const Staff* carrier);

// A station's output can hand over a product: set, active in the hierarchy, its stack holds one.
bool GiverAvailable(const StationGiver* giver);

// A station's input takes more: set, active in the hierarchy, and its stack holds fewer objects
// than both its own Capacity and the station's RegularCapacity (what the receiver really takes).
bool ReceiverHasRoom(const StationReceiver* receiver);

// A shelf takes more: set, active in the hierarchy, and its stack holds fewer objects than both
// the stack's Capacity and the shelf's own Capacity (what stocking really allows).
bool ShelfHasRoom(const Shelf* shelf);

}  // namespace seaside::AssistantPlaces
