#pragma once
// Actor_Customer: the customer's place in the cash desk's queue. Its action is the payment: one
// banknote of the data's ValuePerObject taken from the money pool every MoneyDropInterval seconds,
// ObjectAmount of them, each flying from one unit above the customer into the money stack the queue
// handed over; ActionFinished comes one interval after the last (at once for none). Leaving hands
// over to the customer, which walks to the exit.
#include "engine/core/ref.h"
#include "engine/time/routine.h"
#include "game/carry/money_stacks.h"
#include "game/customers/customer_data.h"
#include "game/customers/queue_actor_navmesh_base.h"

namespace seaside {

class Customer;

class Actor_Customer : public QueueActorNavmeshBase {
    SEASIDE_TYPE(Actor_Customer, QueueActorNavmeshBase)

public:
    void Awake() override;
    void Start() override;

    void Act() override;
    void Leave() override;
    void SetMoneyStack(MoneyStack* stack) { _moneyStack = stack; }

    Customer* GetCustomer() const;
    CustomerData* Data() const { return _data.Get(); }
    void SetData(CustomerData* data) { _data = data; }
    MoneyStack* GetMoneyStack() const { return _moneyStack.Get(); }
    // The payment has begun: from here on what the customer holds is (being) paid for.
    bool HasStartedPaying() const { return _startedPaying; }

private:
    Routine Pay();

    Ref<CustomerData> _data;
    Ref<Customer> _customer;
    Ref<MoneyStack> _moneyStack;
    bool _startedPaying = false;
};

}  // namespace seaside
