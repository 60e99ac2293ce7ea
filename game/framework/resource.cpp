/*
 * Registers a currency's fields and changes its balance in two ways: one tells the subscribers,
 * the other drops them.
 */
#include "game/framework/resource.h"

namespace seaside {

SEASIDE_REGISTER(Resource) {
    t.Field("_icon", &Resource::_icon)
        .Field("_id", &Resource::_id)
        .Field("_displayName", &Resource::_displayName)
        .Field("_startingAmount", &Resource::_startingAmount)
        .Field("_amount", &Resource::_amount);
}

void Resource::SetAmount(int amount) {
    if (amount == _amount) return;
    // Stored before the raise, so a handler reading Amount() sees the new balance.
    _amount = amount;
    AmountChanged.Raise(amount);
}

void Resource::InitializeValue(int amount) {
    _amount = amount;
    AmountChanged.Clear();
}

}  // namespace seaside
