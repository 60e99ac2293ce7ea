#include "game/guidance/quest_kinds/quest_pay_into_spot.h"

#include <algorithm>

#include "engine/core/registry.h"
#include "game/framework/velto_logger.h"

namespace seaside {

void Quest_PayIntoSpot::OnStartListening() {
    MoneyCollector* collector = _collector.Get();
    if (!collector) {
        VeltoLogger::Error("Quest [" + QuestId() + "] has no spot to count payments into", this);
        return;
    }
    collector->OnCollectAmountChanged.Subscribe(this, &Quest_PayIntoSpot::HandlePaid);
    _subscribed = collector;
    HandlePaid(collector->CurrentValue());
}

void Quest_PayIntoSpot::OnStopListening() {
    if (MoneyCollector* collector = _subscribed.Get())
        collector->OnCollectAmountChanged.Unsubscribe(this, &Quest_PayIntoSpot::HandlePaid);
    _subscribed.Reset();
}

// A spot paid in full completes the quest, whatever its count asks: a designer may price the spot
// below the quest's count, and the spot never takes more than its price.
void Quest_PayIntoSpot::HandlePaid(int paid) {
    const MoneyCollector* collector = _subscribed.Get();
    const int count = collector && collector->IsCollected() ? MaxCount() : std::min(paid, MaxCount());
    if (count > Count()) SetCount(count);
}

SEASIDE_REGISTER(Quest_PayIntoSpot) { t.Field("_collector", &Quest_PayIntoSpot::_collector); }

}  // namespace seaside
