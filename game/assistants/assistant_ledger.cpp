/*
 * Keeps one run-wide tally of deliveries by assistant name, which the queries and the summary line
 * all read.
 */
#include "game/assistants/assistant_ledger.h"

#include "game/framework/named_counts.h"

namespace seaside::AssistantLedger {
namespace {

NamedCounts& PerAssistant() {
    // Built on the first call, so it exists whichever function here is used first.
    static NamedCounts counts;
    return counts;
}

}  // namespace

void RecordDelivered(const std::string& assistant, int products) {
    // Calls with zero or negative products leave the tally untouched.
    if (products > 0) PerAssistant().Add(assistant, products);
}

void Reset() { PerAssistant().Clear(); }

long long Deliveries(const std::string& assistant) { return PerAssistant().Of(assistant); }
long long Deliveries() { return PerAssistant().Total(); }
const std::vector<std::pair<std::string, long long>>& DeliveriesPerAssistant() { return PerAssistant().All(); }

std::vector<std::string> RunSummaryLines() { return {"assistant deliveries: " + PerAssistant().Text()}; }

}  // namespace seaside::AssistantLedger
