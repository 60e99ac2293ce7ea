/*
 * Registers the money types and raises MoneySpent with the value handed to Paid.
 */
#include "game/economy/money_source.h"

#include "game/framework/gameplay_events.h"

namespace seaside {

void MoneySource::Paid(int value) {
    GameplayEvents::Current().MoneySpent.Raise(value);
}

SEASIDE_REGISTER(MoneySource) {}
SEASIDE_REGISTER(MoneyCollector) {}

}  // namespace seaside
