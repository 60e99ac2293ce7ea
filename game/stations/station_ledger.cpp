/*
 * Keeps three tallies by object name in one ledger shared by the whole process, and turns them
 * into the summary lines. The record functions add to a tally; the readers give one name's count
 * or, without a name, the total.
 */
#include "game/stations/station_ledger.h"

#include "game/framework/named_counts.h"

namespace seaside::StationLedger {
namespace {

struct Ledger {
    NamedCounts made;     // per station
    NamedCounts shelved;  // per shelf
    NamedCounts sold;     // per shelf
};

Ledger& Current() {
    // Built on first use, so it is ready even if something records during static initialisation.
    static Ledger ledger;
    return ledger;
}

}  // namespace

void RecordProductMade(const std::string& station) { Current().made.Add(station); }
void RecordShelved(const std::string& shelf) { Current().shelved.Add(shelf); }
void RecordSold(const std::string& shelf) { Current().sold.Add(shelf); }
// Replaces the whole ledger, so the three tallies restart together and cannot drift apart.
void Reset() { Current() = {}; }

long long ProductsMade(const std::string& station) { return Current().made.Of(station); }
long long ProductsMade() { return Current().made.Total(); }
long long ItemsShelved(const std::string& shelf) { return Current().shelved.Of(shelf); }
long long ItemsShelved() { return Current().shelved.Total(); }
long long ItemsSold(const std::string& shelf) { return Current().sold.Of(shelf); }
long long ItemsSold() { return Current().sold.Total(); }
// Returned by reference: copy the list if it has to survive later records or a Reset unchanged.
const std::vector<std::pair<std::string, long long>>& ProductsMadePerStation() { return Current().made.All(); }

std::vector<std::string> RunSummaryLines() {
    return {"products made: " + Current().made.Text(),
            "items shelved: " + std::to_string(ItemsShelved()) + ", sold from shelves: " + std::to_string(ItemsSold())};
}

}  // namespace seaside::StationLedger
