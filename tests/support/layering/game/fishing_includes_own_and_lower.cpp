// Compiled with the include roots of the fishing subsystem: a fishing place hands its catch to any
// IFishCarrier, so it compiles without the stations' Staff.
#include "game/fishing/passive_income/passive_income.h"
#include "game/framework/resource.h"
