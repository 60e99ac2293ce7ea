/*
 * Keeps the run's money totals and unlock list in one function-local object, which the recording,
 * reading and reset functions all reach through Current().
 */
#include "game/carry/money_ledger.h"

namespace seaside::MoneyLedger {
namespace {

struct Ledger {
    // Wider than the int amounts added to it, so a long run does not overflow the total.
    long long collected = 0;
    long long spent = 0;
    std::vector<std::string> unlocks;
};

Ledger& Current() {
    static Ledger ledger;
    return ledger;
}

}  // namespace

void RecordCollected(int amount) { Current().collected += amount; }
void RecordSpent(int amount) { Current().spent += amount; }
void RecordUnlock(const std::string& unlockableId) { Current().unlocks.push_back(unlockableId); }
// Assigns into the same object, so a reference from Unlocks() stays valid and then shows an empty
// list.
void Reset() { Current() = {}; }

long long Collected() { return Current().collected; }
long long Spent() { return Current().spent; }
const std::vector<std::string>& Unlocks() { return Current().unlocks; }

std::vector<std::string> RunSummaryLines() {
    std::string unlocks;
    // The separator goes in only once there is text before it: ids "a" and "b" give "a, b".
    for (const std::string& id : Current().unlocks) unlocks += (unlocks.empty() ? "" : ", ") + id;
    return {"money collected: " + std::to_string(Current().collected),
            "money spent: " + std::to_string(Current().spent),
            "unlocks: " + (unlocks.empty() ? std::string("none") : unlocks)};
}

}  // namespace seaside::MoneyLedger
