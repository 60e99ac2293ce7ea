#include "apps/seaside/run_statistics.h"

#include "game/framework/gameplay_events.h"

namespace seaside {

RunStatistics::RunStatistics() {
    GameplayEvents& events = GameplayEvents::Current();
    events.FishCaught.Subscribe(this, &RunStatistics::OnFishCaught);
    events.MoneyCollected.Subscribe(this, &RunStatistics::OnMoneyCollected);
    events.MoneySpent.Subscribe(this, &RunStatistics::OnMoneySpent);
    events.SpotUnlocked.Subscribe(this, &RunStatistics::OnSpotUnlocked);
    events.ProductMade.Subscribe(this, &RunStatistics::OnProductMade);
    events.ProductShelved.Subscribe(this, &RunStatistics::OnProductShelved);
    events.ProductSold.Subscribe(this, &RunStatistics::OnProductSold);
    events.AssistantDelivered.Subscribe(this, &RunStatistics::OnAssistantDelivered);
    events.CustomerServed.Subscribe(this, &RunStatistics::OnCustomerServed);
    events.CustomerPaid.Subscribe(this, &RunStatistics::OnCustomerPaid);
}

RunStatistics::~RunStatistics() {
    GameplayEvents& events = GameplayEvents::Current();
    events.FishCaught.Unsubscribe(this, &RunStatistics::OnFishCaught);
    events.MoneyCollected.Unsubscribe(this, &RunStatistics::OnMoneyCollected);
    events.MoneySpent.Unsubscribe(this, &RunStatistics::OnMoneySpent);
    events.SpotUnlocked.Unsubscribe(this, &RunStatistics::OnSpotUnlocked);
    events.ProductMade.Unsubscribe(this, &RunStatistics::OnProductMade);
    events.ProductShelved.Unsubscribe(this, &RunStatistics::OnProductShelved);
    events.ProductSold.Unsubscribe(this, &RunStatistics::OnProductSold);
    events.AssistantDelivered.Unsubscribe(this, &RunStatistics::OnAssistantDelivered);
    events.CustomerServed.Unsubscribe(this, &RunStatistics::OnCustomerServed);
    events.CustomerPaid.Unsubscribe(this, &RunStatistics::OnCustomerPaid);
}

void RunStatistics::OnFishCaught(const std::string& kindName) { _fishCaught.Add(kindName.empty() ? "unknown" : kindName); }

void RunStatistics::OnAssistantDelivered(const std::string& assistant, int products) {
    if (products > 0) _deliveries.Add(assistant, products);
}

std::vector<std::string> RunStatistics::MoneySummaryLines() const {
    std::string unlocks;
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
