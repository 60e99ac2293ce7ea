#pragma once
// RunStatistics: the run's counters, kept by whoever drives the game (the headless runner, the
// viewer, the benchmarks, tests), from the moment it is made until it goes: money collected from
// piles and paid out at spots, the objects paid spots unlocked, fish caught per kind, products made
// per station, products shelved and sold, deliveries per assistant, customers served and what they
// paid. It observes the gameplay's events (GameplayEvents); gameplay never reads it.
//
// Names are listed in the order each was first counted. Two observers side by side count alike.
#include <string>
#include <utility>
#include <vector>

#include "game/framework/named_counts.h"

namespace seaside {

class RunStatistics {
public:
    using Counts = std::vector<std::pair<std::string, long long>>;

    RunStatistics();
    RunStatistics(const RunStatistics&) = delete;
    RunStatistics& operator=(const RunStatistics&) = delete;
    ~RunStatistics();

    long long MoneyCollected() const { return _moneyCollected; }
    long long MoneySpent() const { return _moneySpent; }
    const std::vector<std::string>& Unlocks() const { return _unlocks; }

    // A fish without a kind (or a kind without a name) counts as "unknown".
    const Counts& FishCaughtByKind() const { return _fishCaught.All(); }
    long long FishCaught(const std::string& kindName) const { return _fishCaught.Of(kindName); }
    long long FishCaught() const { return _fishCaught.Total(); }

    const Counts& ProductsMadePerStation() const { return _productsMade.All(); }
    long long ProductsMade(const std::string& station) const { return _productsMade.Of(station); }
    long long ProductsMade() const { return _productsMade.Total(); }
    long long ItemsShelved() const { return _shelved.Total(); }
    long long ItemsSold() const { return _sold.Total(); }

    const Counts& DeliveriesPerAssistant() const { return _deliveries.All(); }
    long long Deliveries(const std::string& assistant) const { return _deliveries.Of(assistant); }
    long long Deliveries() const { return _deliveries.Total(); }

    long long CustomersServed() const { return _customersServed; }
    long long MoneyPaidByCustomers() const { return _moneyPaidByCustomers; }

    // "money collected: 450", "money spent: 300", "unlocks: shelf_fried_fish, area_2" ("none").
    std::vector<std::string> MoneySummaryLines() const;
    // The money lines, then "fish caught: Mackerel 12", "products made: CookingPlace 4",
    // "items shelved: 5, sold from shelves: 2", "assistant deliveries: AssistantCarrier 12",
    // "customers served: 5", "money paid: 250" (a name list without names reads "none").
    std::vector<std::string> SummaryLines() const;

private:
    template <class Connect>
    void EachEvent(Connect connect);

    void OnFishCaught(const std::string& kindName);
    void OnMoneyCollected(int amount) { _moneyCollected += amount; }
    void OnMoneySpent(int amount) { _moneySpent += amount; }
    void OnSpotUnlocked(const std::string& unlockableId) { _unlocks.push_back(unlockableId); }
    void OnProductMade(const std::string& station) { _productsMade.Add(station); }
    void OnProductShelved(const std::string& shelf) { _shelved.Add(shelf); }
    void OnProductSold(const std::string& shelf) { _sold.Add(shelf); }
    void OnAssistantDelivered(const std::string& assistant, int products);
    void OnCustomerServed() { ++_customersServed; }
    void OnCustomerPaid(int value) { _moneyPaidByCustomers += value; }

    long long _moneyCollected = 0;
    long long _moneySpent = 0;
    std::vector<std::string> _unlocks;
    NamedCounts _fishCaught;
    NamedCounts _productsMade;
    NamedCounts _shelved;
    NamedCounts _sold;
    NamedCounts _deliveries;
    long long _customersServed = 0;
    long long _moneyPaidByCustomers = 0;
};

}  // namespace seaside
