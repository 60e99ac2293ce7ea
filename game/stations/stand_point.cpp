/*
 * Ties the point to one customer through that customer's cash-out event, which runs ClearCustomer.
 */
#include "game/stations/stand_point.h"

#include "engine/core/registry.h"

namespace seaside {

void StandPoint::SetCustomer(IShelfCustomer* customer) {
    // Drops the previous customer's subscription first; otherwise their later cash-out would free
    // the point while the new customer stands on it.
    ClearCustomer();
    if (!customer) return;
    _customer = customer;
    customer->CashoutEvent().Subscribe(this, &StandPoint::ClearCustomer);
}

void StandPoint::ClearCustomer() {
    if (IShelfCustomer* customer = _customer.Get()) customer->CashoutEvent().Unsubscribe(this, &StandPoint::ClearCustomer);
    _customer = {};
}

SEASIDE_REGISTER_INTERFACE(IShelfCustomer)
SEASIDE_REGISTER(StandPoint) { t.Field("_customer", &StandPoint::_customer); }

}  // namespace seaside
