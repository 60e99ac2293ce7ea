#include "game/fishing/fishing_ledger.h"

#include "engine/core/registry.h"
#include "game/fishing/fish_type.h"

namespace seaside::FishingLedger {

namespace {
std::vector<std::pair<std::string, int>>& Counts() {
    static std::vector<std::pair<std::string, int>> counts;
    return counts;
}
}  // namespace

void CountCaught(const FishType* type) {
    const std::string name = type && !type->Name().empty() ? type->Name() : "unknown";
    for (auto& [kind, count] : Counts())
        if (kind == name) {
            ++count;
            return;
        }
    Counts().emplace_back(name, 1);
}

void Reset() { Counts().clear(); }

const std::vector<std::pair<std::string, int>>& CaughtByKind() { return Counts(); }

int Caught(const std::string& kindName) {
    for (const auto& [kind, count] : Counts())
        if (kind == kindName) return count;
    return 0;
}

int CaughtTotal() {
    int total = 0;
    for (const auto& entry : Counts()) total += entry.second;
    return total;
}

std::vector<std::string> RunSummaryLines() {
    std::string line = "fish caught: ";
    if (Counts().empty()) return {line + "none"};
    for (std::size_t i = 0; i < Counts().size(); ++i) {
        if (i > 0) line += ", ";
        line += Counts()[i].first + " " + std::to_string(Counts()[i].second);
    }
    return {line};
}

}  // namespace seaside::FishingLedger
