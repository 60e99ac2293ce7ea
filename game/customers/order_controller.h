#pragma once
// OrderController: chooses how many products a new customer orders, at its creation: one while the
// quest chain is at its first two quests, from the third on a uniform choice from 1 to _maxProduct.
// The chain's position comes through OrderStage: guidance builds on customers.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace seaside {

class Customer;

class OrderController : public Component {
    SEASIDE_TYPE(OrderController, Component)

public:
    // Quests before this index keep every order at one product.
    static constexpr int kFirstVariedQuestIndex = 2;

    void Awake() override;

    int MaxProduct() const { return _maxProduct; }
    void SetMaxProduct(int maxProduct) { _maxProduct = maxProduct; }
    // The quantity for a customer ordering while the chain is at questIndex.
    int ChooseQuantity(int questIndex) const;

private:
    int _maxProduct = 3;
    Ref<Customer> _customer;
};

}  // namespace seaside
