#pragma once
// CustomerLedger: what the run's customers did, for the run summary: how many left the shop after
// paying, and the money they paid at the cash desk (the sum of the banknotes' values). Counted from
// zero at start-up; Reset starts a new count (a fresh world, a new run).
#include <string>
#include <vector>

namespace seaside::CustomerLedger {

void RecordServed();
void RecordPaid(long long value);
void Reset();

long long CustomersServed();
long long MoneyPaid();

// "customers served: 5", "money paid: 250".
std::vector<std::string> RunSummaryLines();

}  // namespace seaside::CustomerLedger
