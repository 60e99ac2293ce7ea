#pragma once
// MoneySource and MoneyCollector: the money instances of the resource source (on the player) and
// the resource collector (on an unlock spot).
#include "game/carry/money_object.h"
#include "game/economy/resource_collector_base.h"
#include "game/economy/resource_source_base.h"

namespace seaside {

class MoneySource : public ResourceSourceBase<MoneyObject> {
    SEASIDE_TYPE(MoneySource, ResourceSourceBase<MoneyObject>)

protected:
    void Paid(int value) override;
};

class MoneyCollector : public ResourceCollectorBase<MoneyObject> {
    SEASIDE_TYPE(MoneyCollector, ResourceCollectorBase<MoneyObject>)
};

}  // namespace seaside
