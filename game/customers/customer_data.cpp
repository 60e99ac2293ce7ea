/*
 * Works out the current worth of a banknote and checks the authored payment. The raises are summed
 * anew on each call, so an unlock counts from the next payment that asks, with nothing to refresh.
 * The content check reports bad entries and changes nothing.
 */
#include "game/customers/customer_data.h"

#include <algorithm>

#include "engine/core/registry.h"
#include "game/economy/unlockable_database.h"
#include "game/economy/unlockable_manager.h"

namespace seaside {

int CustomerData::CurrentValuePerObject() const {
    const UnlockableManager* unlockables = UnlockableManager::Instance();
    int value = _valuePerObject;
    if (!unlockables) return value;
    // Raises add up independently of their order. From 10, with raises of 2 and 3 of which only
    // the first is unlocked, the result is 12, and five banknotes then pay 60.
    for (const CustomerPaymentRaise& raise : _raises)
        if (unlockables->IsObjectUnlocked(raise._unlockableId)) value += raise._valuePerObject;
    return value;
}

void CustomerData::CheckContent(ContentCheckReport& report) const {
    // A value of 0 is accepted only together with an amount of 0, a customer who pays nothing.
    if (_objectAmount > 0 && _valuePerObject <= 0)
        report.Error("_valuePerObject must be above 0 when banknotes are paid");
    // Unknown ids can only be told once an unlockable database has been loaded.
    const auto databases = UnlockableDatabase::Instances();
    // An id is known if at least one loaded database contains it. An empty id is reported even
    // when none is loaded. The index in the message counts from 0.
    for (std::size_t i = 0; i < _raises.size(); ++i) {
        const std::string& id = _raises[i]._unlockableId;
        const bool known = std::any_of(databases.begin(), databases.end(),
                                       [&id](const UnlockableDatabase* database) { return database->Contains(id); });
        if (id.empty() || (!databases.empty() && !known))
            report.Error("the raise at /_raises/" + std::to_string(i) + "/_unlockableId names " +
                         (id.empty() ? std::string("no unlockable") : "the unknown unlockable \"" + id + "\"") +
                         ": expected an id of the unlockable database");
    }
}

SEASIDE_REGISTER(CustomerPaymentRaise) {
    t.Field("_unlockableId", &CustomerPaymentRaise::_unlockableId)
        .Field("_valuePerObject", &CustomerPaymentRaise::_valuePerObject, FieldRange{0, 1000000});
}

SEASIDE_REGISTER(CustomerData) {
    t.Implements<IContentCheck>()
        .Field("_valuePerObject", &CustomerData::_valuePerObject, FieldRange{0, 1000000})
        .Field("_objectAmount", &CustomerData::_objectAmount, FieldRange{0, 1000})
        .Field("_raises", &CustomerData::_raises);
}

}  // namespace seaside
