/*
 * Follows the served-customer counter while the quest listens and adds one to the quest's own
 * count at each change it reports.
 */
#include "game/guidance/quest_kinds/quest_customer_serve_counter.h"

#include "engine/core/registry.h"
#include "game/framework/velto_logger.h"

namespace seaside {

void Quest_CustomerServeCounter::OnStartListening() {
    ServedCustomerCounter* counter = ServedCustomerCounter::Instance();
    if (!counter) {
        VeltoLogger::Error("Quest [" + QuestId() + "] has no served-customer counter to count", this);
        return;
    }
    counter->OnValueChange.Subscribe(this, &Quest_CustomerServeCounter::HandleCustomerServed);
    // Remembered so that OnStopListening leaves the same counter, even if Instance() gives another
    // by then.
    _subscribed = counter;
}

void Quest_CustomerServeCounter::OnStopListening() {
    if (ServedCustomerCounter* counter = _subscribed.Get())
        counter->OnValueChange.Unsubscribe(this, &Quest_CustomerServeCounter::HandleCustomerServed);
    _subscribed.Reset();
}

SEASIDE_REGISTER(Quest_CustomerServeCounter) {}

}  // namespace seaside
