/*
 * Keeps the two totals in file-local variables, so callers share one count that grows until Reset
 * clears both.
 */
#include "game/customers/customer_ledger.h"

namespace seaside::CustomerLedger {
namespace {
long long served = 0;
long long paid = 0;
}  // namespace

void RecordServed() { ++served; }
void RecordPaid(long long value) { paid += value; }
void Reset() {
    served = 0;
    paid = 0;
}

long long CustomersServed() { return served; }
long long MoneyPaid() { return paid; }

std::vector<std::string> RunSummaryLines() {
    return {"customers served: " + std::to_string(served), "money paid: " + std::to_string(paid)};
}

}  // namespace seaside::CustomerLedger
