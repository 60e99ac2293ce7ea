#pragma once
// UpgradeAgent<Data>: wraps one upgradeable stat for the upgrade menu. It caches the affordability
// of the next level and reports its changes, listening to the balance of the next price's resource
// only while a next level exists. Data is the stat's StatUpgradeGroup<...>::StatUpgradeData, which
// owns the agent (created on first request) and outlives it.
#include <optional>
#include <string>

#include "game/economy/i_upgrade_agent.h"

namespace seaside {

template <class Data>
class UpgradeAgent final : public IUpgradeAgent {
public:
    // An agent created at the last level never subscribes to anything.
    explicit UpgradeAgent(Data& data) : _data(&data) {
        CacheNextLevel();
        if (_data->IsMaxLevel()) return;
        _data->OnUpgrade.Subscribe(this, &UpgradeAgent::HandleUpgrade);
        Refresh();
    }
    ~UpgradeAgent() override {
        StopListeningToPrice();
        _data->OnUpgrade.Unsubscribe(this, &UpgradeAgent::HandleUpgrade);
    }
    UpgradeAgent(const UpgradeAgent&) = delete;
    UpgradeAgent& operator=(const UpgradeAgent&) = delete;

    const std::string& UpgradeIcon() const override { return _data->Icon(); }
    const std::string& UpgradeLabel() const override { return _data->Label(); }
    StatValue CurrentUpgradeValue() const override {
        const auto* level = _data->CurrentUpgrade();
        return level ? StatValue(level->UpgradeValue()) : StatValue();
    }
    const std::string& CurrentUpgradeName() const override {
        static const std::string none;
        const auto* level = _data->CurrentUpgrade();
        return level ? level->UpgradeName() : none;
    }
    int CurrentUpgradeLevel() const override { return _data->CurrentUpgradeIndex() + 1; }
    std::optional<Price> NextUpgradePrice() const override { return _data->NextUpgradePrice(); }
    StatValue NextUpgradeValue() const override {
        const auto* level = _data->NextUpgrade();
        return level ? StatValue(level->UpgradeValue()) : StatValue();
    }
    bool CanAffordUpgrade() const override { return _data->CanAffordUpgrade(); }
    bool IsMaxLevel() const override { return _data->IsMaxLevel(); }
    void Upgrade() override { _data->Upgrade(); }

    // Called by the data whenever its reached level changes, before the purchase pays: the balance
    // change that follows is then already checked against the new next level.
    void HandleLevelChange() { CacheNextLevel(); }

private:
    // Re-targets the cached price at the next level; the affordability is cached, not reported.
    void Refresh() {
        StopListeningToPrice();
        if (_data->IsMaxLevel()) return;
        _canAffordCached = _data->CanAffordUpgrade();
        _priceCached = _data->NextUpgradePrice();
        if (Resource* resource = _priceCached->Resource())
            resource->AmountChanged.Subscribe(this, &UpgradeAgent::HandleAmountChanged);
    }

    void StopListeningToPrice() {
        if (!_priceCached) return;
        if (Resource* resource = _priceCached->Resource())
            resource->AmountChanged.Unsubscribe(this, &UpgradeAgent::HandleAmountChanged);
        _priceCached.reset();
    }

    // The next level's price, kept here so that a balance change reads only the agent itself:
    // one change reaches every agent that waits on the resource.
    void CacheNextLevel() { _nextPrice = _data->NextUpgradePrice(); }

    // The same answer as the data's CanAffordUpgrade (the cache follows every level change).
    void HandleAmountChanged(int /*amount*/) {
        const bool canAfford = _nextPrice && _nextPrice->CanAfford();
        if (canAfford == _canAffordCached) return;
        _canAffordCached = canAfford;
        OnAffordabilityChanged.Raise(canAfford);
    }

    // Runs after the purchase has set the stat and paid: the next level is the new target.
    void HandleUpgrade() {
        Refresh();
        OnUpgrade.Raise();
    }

    // The two fields a balance change reads come first, so they share a cache line.
    std::optional<Price> _nextPrice;  // of the next level now; empty at the last level
    bool _canAffordCached = false;
    Data* _data;
    std::optional<Price> _priceCached;  // of the next level at the last refresh: the one listened to
};

}  // namespace seaside
