#include "game/assistants/assistant_ledger.h"

namespace seaside::AssistantLedger {
namespace {

std::vector<std::pair<std::string, long long>>& PerAssistant() {
    static std::vector<std::pair<std::string, long long>> counts;
    return counts;
}

}  // namespace

void RecordDelivered(const std::string& assistant, int products) {
    if (products <= 0) return;
    for (auto& [name, count] : PerAssistant())
        if (name == assistant) {
            count += products;
            return;
        }
    PerAssistant().emplace_back(assistant, products);
}

void Reset() { PerAssistant().clear(); }

long long Deliveries(const std::string& assistant) {
    for (const auto& [name, count] : PerAssistant())
        if (name == assistant) return count;
    return 0;
}

long long Deliveries() {
    long long total = 0;
    for (const auto& entry : PerAssistant()) total += entry.second;
    return total;
}

const std::vector<std::pair<std::string, long long>>& DeliveriesPerAssistant() { return PerAssistant(); }

std::vector<std::string> RunSummaryLines() {
    std::string line = "assistant deliveries: ";
    if (PerAssistant().empty()) return {line + "none"};
    bool first = true;
    for (const auto& [name, count] : PerAssistant()) {
        if (!first) line += ", ";
        line += name + " " + std::to_string(count);
        first = false;
    }
    return {line};
}

}  // namespace seaside::AssistantLedger
