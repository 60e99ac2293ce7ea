/*
 * Fixes a new customer's wanted amount once, in Awake, from the quest stage at that moment.
 */
#include "game/customers/order_controller.h"

#include <algorithm>

#include "engine/core/registry.h"
#include "engine/math/random.h"
#include "game/customers/customer.h"
#include "game/customers/order_stage.h"

namespace seaside {

void OrderController::Awake() {
    Customer* customer = GetComponent<Customer>();
    _customer = customer;
    if (customer) customer->SetWantedProductsAmount(ChooseQuantity(OrderStage::Current()));
}

int OrderController::ChooseQuantity(int questIndex) const {
    if (questIndex < kFirstVariedQuestIndex) return 1;
    // The upper bound is exclusive, hence the + 1: a _maxProduct of 3 gives 1, 2 or 3, and
    // anything below 1 counts as 1.
    return Random::Range(1, std::max(1, _maxProduct) + 1);
}

SEASIDE_REGISTER(OrderController) {
    t.Field("_maxProduct", &OrderController::_maxProduct, FieldRange{1, 1000});
}

}  // namespace seaside
