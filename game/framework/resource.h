#pragma once
// Resource: one countable currency (money, experience points, ...). A shared data asset: every
// component that names the currency reads and changes the same balance, and nobody keeps a copy.
// It sits in framework because the money piles (carry) pay into it as well as the economy above.
#include <string>

#include "engine/core/asset.h"
#include "engine/core/event.h"

namespace seaside {

class Resource : public Asset {
    SEASIDE_TYPE(Resource, Asset)

public:
    // Raised with the new amount after every change made through SetAmount.
    Event<int> AmountChanged;

    const std::string& Id() const { return _id; }
    const std::string& Icon() const { return _icon; }
    const std::string& DisplayName() const { return _displayName; }
    int StartingAmount() const { return _startingAmount; }

    int Amount() const { return _amount; }
    // Stores the amount, then raises AmountChanged; an equal amount changes and raises nothing.
    // The amount is not clamped: callers test affordability first (Price::CanAfford).
    void SetAmount(int amount);

    // Restores the balance without telling anyone and drops every AmountChanged subscriber, so that
    // listeners of an earlier run of the game never hear the restored balance's later changes.
    void InitializeValue(int amount);
    void InitializeValue() { InitializeValue(_startingAmount); }

private:
    std::string _icon;  // sprite id
    std::string _id;
    std::string _displayName;
    int _startingAmount = 0;
    int _amount = 0;
};

}  // namespace seaside
