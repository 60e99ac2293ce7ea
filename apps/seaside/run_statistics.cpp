/*
 * Keeps a run's counters by subscribing one handler per gameplay event in the constructor and
 * unsubscribing the same handlers in the destructor. Events then arrive as handler calls that add
 * to plain totals, to the unlock list or to per-name counts. The summary methods only read those
 * members and turn them into text lines, so they can be called at any point of a run.
 */
#include "apps/seaside/run_statistics.h"

#include "game/framework/gameplay_events.h"

namespace seaside {

// Every event the statistics observe, with its handler: one list for subscribing and unsubscribing.
template <class Connect>
void RunStatistics::EachEvent(Connect connect) {
    // Looked up anew on each call, so the GameplayEvents current at destruction must be the one
    // that was current at construction.
    GameplayEvents& events = GameplayEvents::Current();
    connect(events.FishCaught, &RunStatistics::OnFishCaught);
    connect(events.MoneyCollected, &RunStatistics::OnMoneyCollected);
    connect(events.MoneySpent, &RunStatistics::OnMoneySpent);
    connect(events.SpotUnlocked, &RunStatistics::OnSpotUnlocked);
    connect(events.ProductMade, &RunStatistics::OnProductMade);
    connect(events.ProductShelved, &RunStatistics::OnProductShelved);
    connect(events.ProductSold, &RunStatistics::OnProductSold);
    connect(events.AssistantDelivered, &RunStatistics::OnAssistantDelivered);
    connect(events.CustomerServed, &RunStatistics::OnCustomerServed);
    connect(events.CustomerPaid, &RunStatistics::OnCustomerPaid);
}

RunStatistics::RunStatistics() {
    // The events hold this pointer from here on, so the object must stay at its address; the
    // deleted copy operations help keep that so.
    EachEvent([this](auto& event, auto handler) { event.Subscribe(this, handler); });
}

RunStatistics::~RunStatistics() {
    EachEvent([this](auto& event, auto handler) { event.Unsubscribe(this, handler); });
}

// Nameless fish must be asked for as "unknown", not as an empty name.
void RunStatistics::OnFishCaught(const std::string& kindName) { _fishCaught.Add(kindName.empty() ? "unknown" : kindName); }

void RunStatistics::OnAssistantDelivered(const std::string& assistant, int products) {
    // A delivery of zero or fewer products is dropped, so a count cannot fall.
    if (products > 0) _deliveries.Add(assistant, products);
}

std::vector<std::string> RunStatistics::MoneySummaryLines() const {
    std::string unlocks;
    // The separator goes before each id once the text has content: "a", then "a, b".
    for (const std::string& id : _unlocks) unlocks += (unlocks.empty() ? "" : ", ") + id;
    return {"money collected: " + std::to_string(_moneyCollected), "money spent: " + std::to_string(_moneySpent),
            "unlocks: " + (unlocks.empty() ? std::string("none") : unlocks)};
}

std::vector<std::string> RunStatistics::SummaryLines() const {
    std::vector<std::string> lines = MoneySummaryLines();
    lines.push_back("fish caught: " + _fishCaught.Text());
    lines.push_back("products made: " + _productsMade.Text());
    lines.push_back("items shelved: " + std::to_string(ItemsShelved()) + ", sold from shelves: " + std::to_string(ItemsSold()));
    lines.push_back("assistant deliveries: " + _deliveries.Text());
    lines.push_back("customers served: " + std::to_string(_customersServed));
    lines.push_back("money paid: " + std::to_string(_moneyPaidByCustomers));
    return lines;
}

}  // namespace seaside
