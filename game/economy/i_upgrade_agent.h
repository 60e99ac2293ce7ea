#pragma once
// IUpgradeAgent: what the upgrade menu sees of one upgradeable stat, whatever its value type.
//
// Values are type-erased into StatValue, a small variant over the four stat value types (int,
// float, BoatStat, GunStat); std::monostate means "no value" (the next value at the last level).
// A variant rather than std::any: reading a value never allocates, values compare with ==, and the
// menu writes them with std::visit. A new stat value type is added to the variant.
#include <optional>
#include <string>
#include <variant>

#include "engine/core/event.h"
#include "game/economy/boat_stat.h"
#include "game/economy/gun_stat.h"
#include "game/economy/price.h"

namespace seaside {

using StatValue = std::variant<std::monostate, int, float, BoatStat, GunStat>;

class IUpgradeAgent {
public:
    virtual ~IUpgradeAgent() = default;

    // The affordability of the next level changed (raised with the new value).
    Event<bool> OnAffordabilityChanged;
    // A level was bought and the agent has refreshed itself.
    Event<> OnUpgrade;

    virtual const std::string& UpgradeIcon() const = 0;  // sprite id
    virtual const std::string& UpgradeLabel() const = 0;
    virtual StatValue CurrentUpgradeValue() const = 0;
    virtual const std::string& CurrentUpgradeName() const = 0;
    virtual int CurrentUpgradeLevel() const = 0;                // 1-based
    virtual std::optional<Price> NextUpgradePrice() const = 0;  // empty at the last level
    virtual StatValue NextUpgradeValue() const = 0;             // monostate at the last level
    virtual bool CanAffordUpgrade() const = 0;
    virtual bool IsMaxLevel() const = 0;
    virtual void Upgrade() = 0;
};

}  // namespace seaside
