#include "game/guidance/quests/quest_collect_or_consume_resource.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/framework/velto_logger.h"

namespace seaside {

void Quest_CollectOrConsumeResource::OnStartListening() {
    Resource* resource = _resource.Get();
    if (!resource) {
        VeltoLogger::Error("Quest [" + QuestId() + "] has no resource to count", this);
        return;
    }
    _oldResourceValue = resource->Amount();
    resource->AmountChanged.Subscribe(this, &Quest_CollectOrConsumeResource::HandleAmountChanged);
    _subscribed = resource;
}

void Quest_CollectOrConsumeResource::OnStopListening() {
    if (Resource* resource = _subscribed.Get())
        resource->AmountChanged.Unsubscribe(this, &Quest_CollectOrConsumeResource::HandleAmountChanged);
    _subscribed.Reset();
}

void Quest_CollectOrConsumeResource::HandleAmountChanged(int amount) {
    // The reference point moves before the count does: a change raised from inside the count's own
    // completion (a reward paid in this resource) never sees the old value again.
    const std::int64_t change = std::int64_t(amount) - _oldResourceValue;
    _oldResourceValue = amount;
    const std::int64_t counted = _questType == ResourceQuestType::Collect ? change : -change;
    if (counted <= 0) return;
    const std::int64_t count = std::min<std::int64_t>(std::int64_t(Count()) + counted, std::numeric_limits<std::int32_t>::max());
    SetCount(static_cast<std::int32_t>(count));
}

SEASIDE_REGISTER(Quest_CollectOrConsumeResource) {
    t.Field("_resource", &Quest_CollectOrConsumeResource::_resource)
        .Field("_questType", &Quest_CollectOrConsumeResource::_questType);
}

}  // namespace seaside
