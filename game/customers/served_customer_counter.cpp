/*
 * Turns each registered customer's OnLeave into a saved count, and leaves the comparison with the
 * unlock quantity to Update instead of the event handler. Start loads the count and the completed
 * flag that both work from. Customers are held as handles, so destroyed ones read as null and are
 * dropped at the next registration or removal.
 */
#include "game/customers/served_customer_counter.h"

#include <algorithm>
#include <limits>

#include "engine/core/registry.h"
#include "game/customers/customer.h"
#include "game/economy/unlockable_manager.h"
#include "game/framework/gameplay_events.h"
#include "game/framework/velto_logger.h"
#include "game/persistence/save_manager.h"

namespace seaside {

void ServedCustomerCounter::Awake() {
    Singleton<ServedCustomerCounter>::Awake();
    _customers.reserve(64);
}

void ServedCustomerCounter::Start() {
    bool completed = false;
    _completed = SaveManager::TryDownload(CompletedSaveKey, completed) && completed;
    int count = 0;
    // A missing entry starts the count at 0, and a negative saved one is raised to 0.
    _servedCustomersCount = SaveManager::TryDownload(CountSaveKey, count) ? std::max(0, count) : 0;
}

void ServedCustomerCounter::Update() {
    // Because the total is compared, not the moment of crossing, a loaded count of 12 against a
    // quantity of 10 still unlocks if the flag was never saved.
    if (_completed || _servedCustomersCount < _quantityToUnlock) return;
    UnlockableManager* manager = UnlockableManager::Instance();
    if (!manager) {
        VeltoLogger::Error("ServedCustomerCounter: no UnlockableManager to unlock " + _unlockableId + " with!", this);
        // _completed stays false here, so the unlock is tried again next frame.
        return;
    }
    manager->UnlockObject(_unlockableId);
    _completed = true;
    SaveManager::Upload(CompletedSaveKey, true);
}

void ServedCustomerCounter::OnDestroy() {
    // A customer still walking out must not call into a destroyed counter.
    for (const Ref<Customer>& c : _customers)
        if (Customer* customer = c.Get()) customer->OnLeave.Unsubscribe(this, &ServedCustomerCounter::IncreaseCount);
    _customers.clear();
}

void ServedCustomerCounter::RegisterCustomer(Customer* customer) {
    if (!customer) return;
    std::erase_if(_customers, [](const Ref<Customer>& c) { return !c; });
    if (std::any_of(_customers.begin(), _customers.end(), [customer](const Ref<Customer>& c) { return c.Get() == customer; }))
        return;  // counted once, however often it registers
    _customers.emplace_back(customer);
    customer->OnLeave.Subscribe(this, &ServedCustomerCounter::IncreaseCount);
}

void ServedCustomerCounter::RemoveCustomer(Customer* customer) {
    if (!customer) return;
    customer->OnLeave.Unsubscribe(this, &ServedCustomerCounter::IncreaseCount);
    std::erase_if(_customers, [customer](const Ref<Customer>& c) { return !c || c.Get() == customer; });
}

void ServedCustomerCounter::IncreaseCount() {
    OnValueChange.Raise();
    // A saved count may already be at the limit: it stays there rather than wrap to a negative one.
    if (_servedCustomersCount < std::numeric_limits<int>::max()) ++_servedCustomersCount;
    SaveManager::Upload(CountSaveKey, _servedCustomersCount);
    // Raised after the count has grown and been uploaded, so its listeners read the new total,
    // unlike those of OnValueChange.
    GameplayEvents::Current().CustomerServed.Raise();
}

void ServedCustomerCounter::CheckContent(ContentCheckReport& report) const {
    if (_unlockableId.empty()) report.Error("_unlockableId is empty: the id of the object to unlock was expected");
}

SEASIDE_REGISTER(ServedCustomerCounter) {
    t.Implements<IContentCheck>()
        .Field("_unlockableId", &ServedCustomerCounter::_unlockableId)
        .Field("_quantityToUnlock", &ServedCustomerCounter::_quantityToUnlock, FieldRange{0, 1000000});
}

}  // namespace seaside
