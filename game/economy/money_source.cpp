/*
 * Passes each value given to Paid on to MoneyLedger as spent, and registers both money types.
 */
#include "game/economy/money_source.h"

#include "game/carry/money_ledger.h"

namespace seaside {

void MoneySource::Paid(int value) {
    MoneyLedger::RecordSpent(value);
}

SEASIDE_REGISTER(MoneySource) {}
SEASIDE_REGISTER(MoneyCollector) {}

}  // namespace seaside
