#include "game/customers/actor_customer.h"

#include "engine/core/registry.h"
#include "game/carry/global_object_pool.h"
#include "game/customers/customer.h"
#include "game/framework/gameplay_events.h"
#include "game/framework/velto_logger.h"

namespace seaside {

Customer* Actor_Customer::GetCustomer() const { return _customer.Get(); }

// Looked up here as well as at the first frame: the spawner sends a new customer on its way, and it
// may join the queue, before its first frame.
void Actor_Customer::Awake() { _customer = GetComponent<Customer>(); }
void Actor_Customer::Start() { _customer = GetComponent<Customer>(); }

void Actor_Customer::Act() {
    _startedPaying = true;
    RaiseActionStartedEvent();
    StartRoutine(Pay());
}

void Actor_Customer::Leave() {
    if (Customer* customer = _customer.Get()) customer->LeaveBar();
}

Routine Actor_Customer::Pay() {
    const Customer* customer = _customer.Get();
    const CustomerData* data = _data.Get();
    GlobalObjectPool<MoneyObject>* pool = MoneyObjectPool::GetPool();
    if (!customer || !data || !pool || !_moneyStack) {
        VeltoLogger::Error("Actor_Customer " + GetGameObject().Name() +
                               " needs its customer, its data, the money pool and a money stack to pay!",
                           this);
        RaiseActionFinishedEvent();
        co_return;
    }
    const float interval = customer->MoneyDropInterval();
    const int value = data->CurrentValuePerObject();  // the shop's growth so far, fixed for this payment
    for (int i = 0; i < data->ObjectAmount(); ++i) {
        MoneyStack* stack = _moneyStack.Get();
        MoneyObject* note = stack ? pool->GetObject() : nullptr;
        if (note) {
            note->SetPositionAndValue(GetTransform().Position() + Vector3{0, 1, 0}, value);
            stack->ReceiveObject(note);
            GameplayEvents::Current().CustomerPaid.Raise(value);
        }
        co_await WaitForSeconds(interval);
    }
    RaiseActionFinishedEvent();
}

SEASIDE_REGISTER(Actor_Customer) {
    t.Field("_data", &Actor_Customer::_data);
}

}  // namespace seaside
