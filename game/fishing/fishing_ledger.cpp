/*
 * Keeps one program-wide tally of caught fish by kind name, which every function here reads or
 * changes through Counts().
 */
#include "game/fishing/fishing_ledger.h"

#include "game/fishing/fish_type.h"
#include "game/framework/named_counts.h"

namespace seaside::FishingLedger {
namespace {

// Built on first use, so a call made during static initialisation still finds a constructed tally.
NamedCounts& Counts() {
    static NamedCounts counts;
    return counts;
}

}  // namespace

// A null type and an empty name share the "unknown" entry.
void CountCaught(const FishType* type) { Counts().Add(type && !type->Name().empty() ? type->Name() : "unknown"); }
void Reset() { Counts().Clear(); }

const std::vector<std::pair<std::string, long long>>& CaughtByKind() { return Counts().All(); }
int Caught(const std::string& kindName) { return static_cast<int>(Counts().Of(kindName)); }
int CaughtTotal() { return static_cast<int>(Counts().Total()); }

std::vector<std::string> RunSummaryLines() { return {"fish caught: " + Counts().Text()}; }

}  // namespace seaside::FishingLedger
