#pragma once
// Quest_CustomerServeCounter: counts each customer who leaves after paying, as the served-customer
// counter reports it, from the quest's activation until it completes. Customers served before the
// activation (the counter's own total) do not count.
#include "engine/core/ref.h"
#include "game/customers/served_customer_counter.h"
#include "game/guidance/quests/saved_counter_quest_base.h"

namespace seaside {

class Quest_CustomerServeCounter : public SavedCounterQuestBase {
    SEASIDE_TYPE(Quest_CustomerServeCounter, SavedCounterQuestBase)

protected:
    void OnStartListening() override;
    void OnStopListening() override;

private:
    void HandleCustomerServed() { SetCount(Count() + 1); }

    Ref<ServedCustomerCounter> _subscribed;  // the counter listened to (it lives with its scene)
};

}  // namespace seaside
