#pragma once
// AssistantLedger: the products assistants handed over at their destinations during the run, per
// assistant (by its object name, in the order each first delivered). Counted from zero at
// start-up; Reset starts a new count (a fresh world, a new run).
#include <string>
#include <utility>
#include <vector>

namespace seaside::AssistantLedger {

void RecordDelivered(const std::string& assistant, int products);
void Reset();

long long Deliveries(const std::string& assistant);
long long Deliveries();  // all assistants
const std::vector<std::pair<std::string, long long>>& DeliveriesPerAssistant();

// "assistant deliveries: AssistantCarrier 12, AssistantStorer 3" ("assistant deliveries: none").
std::vector<std::string> RunSummaryLines();

}  // namespace seaside::AssistantLedger
