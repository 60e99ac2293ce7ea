#pragma once
// ServedCustomerCounter: counts the customers who leave after paying (each registered customer's
// OnLeave) and, once _quantityToUnlock have, unlocks _unlockableId, once over every run of the game.
//
// OnValueChange is raised before the count grows, so a listener reading ServedCustomerCount inside
// it sees the previous value. The count is saved under "customers_served_count" at every change and
// read back at the first frame, so a restart goes on counting where the last run stopped; the
// unlock's own flag is saved under "customers_served" when it happens and keeps it from repeating.
#include <string>
#include <vector>

#include "engine/content/content_check.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "game/framework/singleton.h"

namespace seaside {

class Customer;

class ServedCustomerCounter : public Singleton<ServedCustomerCounter>, public IContentCheck {
    SEASIDE_TYPE(ServedCustomerCounter, Singleton<ServedCustomerCounter>)

public:
    static constexpr const char* CompletedSaveKey = "customers_served";
    static constexpr const char* CountSaveKey = "customers_served_count";

    Event<> OnValueChange;

    static ServedCustomerCounter* Instance() { return _instance.Get(); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void RegisterCustomer(Customer* customer);
    void RemoveCustomer(Customer* customer);

    int ServedCustomerCount() const { return _servedCustomersCount; }
    bool Completed() const { return _completed; }
    const std::string& UnlockableId() const { return _unlockableId; }
    int QuantityToUnlock() const { return _quantityToUnlock; }
    void SetUnlock(std::string unlockableId, int quantity) {
        _unlockableId = std::move(unlockableId);
        _quantityToUnlock = quantity;
    }

    void CheckContent(ContentCheckReport& report) const override;

private:
    void IncreaseCount();

    std::string _unlockableId;
    int _quantityToUnlock = 10;
    std::vector<Ref<Customer>> _customers;
    int _servedCustomersCount = 0;
    bool _completed = false;
};

}  // namespace seaside
