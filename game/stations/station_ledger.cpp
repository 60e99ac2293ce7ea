#include "game/stations/station_ledger.h"

#include <algorithm>

namespace seaside::StationLedger {
namespace {

using Counts = std::vector<std::pair<std::string, long long>>;

struct Ledger {
    Counts made;
    Counts shelved;
    Counts sold;
};

Ledger& Current() {
    static Ledger ledger;
    return ledger;
}

void Add(Counts& counts, const std::string& name) {
    auto found = std::find_if(counts.begin(), counts.end(), [&name](const auto& c) { return c.first == name; });
    if (found == counts.end()) {
        counts.emplace_back(name, 1);
        return;
    }
    ++found->second;
}

long long Of(const Counts& counts, const std::string& name) {
    auto found = std::find_if(counts.begin(), counts.end(), [&name](const auto& c) { return c.first == name; });
    return found == counts.end() ? 0 : found->second;
}

long long Total(const Counts& counts) {
    long long total = 0;
    for (const auto& c : counts) total += c.second;
    return total;
}

}  // namespace

void RecordProductMade(const std::string& station) { Add(Current().made, station); }
void RecordShelved(const std::string& shelf) { Add(Current().shelved, shelf); }
void RecordSold(const std::string& shelf) { Add(Current().sold, shelf); }
void Reset() { Current() = {}; }

long long ProductsMade(const std::string& station) { return Of(Current().made, station); }
long long ProductsMade() { return Total(Current().made); }
long long ItemsShelved(const std::string& shelf) { return Of(Current().shelved, shelf); }
long long ItemsShelved() { return Total(Current().shelved); }
long long ItemsSold(const std::string& shelf) { return Of(Current().sold, shelf); }
long long ItemsSold() { return Total(Current().sold); }
const std::vector<std::pair<std::string, long long>>& ProductsMadePerStation() { return Current().made; }

std::vector<std::string> RunSummaryLines() {
    std::string made;
    for (const auto& [station, count] : Current().made)
        made += (made.empty() ? "" : ", ") + station + " " + std::to_string(count);
    return {"products made: " + (made.empty() ? std::string("none") : made),
            "items shelved: " + std::to_string(ItemsShelved()) + ", sold from shelves: " + std::to_string(ItemsSold())};
}

}  // namespace seaside::StationLedger
