#pragma once
// Quest_CollectOrConsumeResource: counts the size of each increase (Collect) or decrease (Consume)
// of a resource's amount while it runs. A change the other way only moves the reference point, so
// the next income after spending counts from the lowered balance.
#include <cstdint>

#include "engine/core/ref.h"
#include "game/framework/resource.h"
#include "game/guidance/quests/saved_counter_quest_base.h"

namespace seaside {

enum class ResourceQuestType : std::int32_t { Collect = 0, Consume = 1 };

template <>
struct EnumNames<ResourceQuestType> {
    static constexpr bool defined = true;
    static constexpr std::pair<ResourceQuestType, const char*> values[] = {{ResourceQuestType::Collect, "Collect"},
                                                                          {ResourceQuestType::Consume, "Consume"}};
};

class Quest_CollectOrConsumeResource : public SavedCounterQuestBase {
    SEASIDE_TYPE(Quest_CollectOrConsumeResource, SavedCounterQuestBase)

public:
    const Resource* CountedResource() const { return _resource.Get(); }
    ResourceQuestType QuestType() const { return _questType; }

protected:
    void OnStartListening() override;
    void OnStopListening() override;

private:
    void HandleAmountChanged(int amount);

    Ref<Resource> _resource;
    ResourceQuestType _questType = ResourceQuestType::Collect;
    std::int32_t _oldResourceValue = 0;
    Ref<Resource> _subscribed;  // the resource listened to, so a later change of _resource cannot strand it
};

}  // namespace seaside
