#pragma once
// MoneyLedger: what the run did with money, for the run summary: money collected from piles,
// money paid out at spots, and the objects unlocked by paid spots, in the order they happened.
// Counted from zero at start-up; Reset starts a new count (a fresh world, a new run).
#include <string>
#include <vector>

namespace seaside::MoneyLedger {

void RecordCollected(int amount);
void RecordSpent(int amount);
void RecordUnlock(const std::string& unlockableId);
void Reset();

long long Collected();
long long Spent();
const std::vector<std::string>& Unlocks();

// "money collected: 450", "money spent: 300", "unlocks: shelf_fried_fish, area_2" ("unlocks: none").
std::vector<std::string> RunSummaryLines();

}  // namespace seaside::MoneyLedger
