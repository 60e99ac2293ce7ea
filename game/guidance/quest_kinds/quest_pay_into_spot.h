#pragma once
// Quest_PayIntoSpot: counts the money paid into one unlock spot (`_collector`, the spot's
// MoneyCollector) up to `_maxCount`, so spending elsewhere (an upgrade, another spot) leaves it as
// it is; the spot paid in full completes it even when its price is below `_maxCount`. The count is what the spot holds: money paid into it before the quest began counts too,
// and a restored spot is counted at once.
#include "engine/core/ref.h"
#include "game/economy/money_source.h"
#include "game/guidance/quests/saved_counter_quest_base.h"

namespace seaside {

class Quest_PayIntoSpot : public SavedCounterQuestBase {
    SEASIDE_TYPE(Quest_PayIntoSpot, SavedCounterQuestBase)

public:
    const MoneyCollector* Collector() const { return _collector.Get(); }

protected:
    void OnStartListening() override;
    void OnStopListening() override;

private:
    void HandlePaid(int paid);

    Ref<MoneyCollector> _collector;
    Ref<MoneyCollector> _subscribed;
};

}  // namespace seaside
