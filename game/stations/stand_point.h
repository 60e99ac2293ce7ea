#pragma once
// StandPoint: a place in front of a shelf where one customer stands. It is taken from SetCustomer
// until that customer cashes out; a customer destroyed while standing here frees it as well.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/stations/i_shelf_customer.h"

namespace seaside {

class StandPoint : public Component {
    SEASIDE_TYPE(StandPoint, Component)

public:
    void OnDestroy() override { ClearCustomer(); }

    void SetCustomer(IShelfCustomer* customer);
    bool HasCustomerStanding() const { return static_cast<bool>(_customer); }
    IShelfCustomer* Customer() const { return _customer.Get(); }

private:
    void ClearCustomer();

    Ref<IShelfCustomer> _customer;
};

}  // namespace seaside
