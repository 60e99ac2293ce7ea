#pragma once
// IShelfCustomer: what a shelf and a stand point need of a customer: the kind it wants, how many it
// has and wants, the stack its products go to, and the event it raises when it has what it wants
// and leaves for the cash desk (OnCashout).
#include "engine/core/event.h"
#include "engine/core/type_macros.h"

namespace seaside {

class FishStack;
class FishType;

class IShelfCustomer {
    SEASIDE_INTERFACE(IShelfCustomer)

public:
    virtual ~IShelfCustomer() = default;
    virtual FishType* TypeWant() const = 0;
    virtual int CurrentProducts() const = 0;
    virtual int WantedProductsAmount() const = 0;
    virtual FishStack* Stack() const = 0;
    virtual Event<>& CashoutEvent() = 0;
};

}  // namespace seaside
