#pragma once
// StatUpgrade<A>: one upgrade level of a stat asset of type A (a StatAsset<V>): its display name, the
// stat's absolute value at this level and the price of reaching it from the level before (the first
// level's price is never paid).
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/registry.h"
#include "game/economy/price.h"

namespace seaside {

template <class A>
class StatUpgrade {
public:
    using Stat = A;
    using Value = std::remove_cvref_t<decltype(std::declval<const A&>().Value())>;

    virtual ~StatUpgrade() = default;

    const std::string& UpgradeName() const { return _upgradeName; }
    const Value& UpgradeValue() const { return _upgradeValue; }
    const seaside::Price& Price() const { return _price; }

    // The stat changes before the balance does, so listeners of the stat see the new value first.
    virtual void UpgradeStat(A& stat) const {
        stat.SetValue(_upgradeValue);
        if (seaside::Resource* resource = _price.Resource())
            resource->SetAmount(resource->Amount() - _price.Amount());
    }
    // Restoring a saved level: the value without payment.
    virtual void InitializeStatValue(A& stat) const { stat.SetValue(_upgradeValue); }

    // Registers the authored fields on a concrete level type T (records register their own fields,
    // so every field is read, written and copied with the concrete type).
    template <class T>
    static void DescribeFields(TypeBuilder<T>& t) {
        t.Field("_upgradeName", &StatUpgrade::_upgradeName)
            .Field("_upgradeValue", &StatUpgrade::_upgradeValue)
            .Field("_price", &StatUpgrade::_price);
    }

protected:
    std::string _upgradeName;
    Value _upgradeValue{};
    seaside::Price _price;
};

}  // namespace seaside
