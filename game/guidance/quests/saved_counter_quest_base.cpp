/*
 * Derives a counting quest's progress from its saved count and target, and passes each new count
 * on to listeners and the completion test.
 */
#include "game/guidance/quests/saved_counter_quest_base.h"

#include <fmt/format.h>

namespace seaside {

float SavedCounterQuestBase::GetProgress() const {
    // A target of 0 counts as reached; dividing 0 by 0 would give NaN.
    if (_maxCount == 0) return 1.0f;
    return static_cast<float>(Count()) / static_cast<float>(_maxCount);
}

std::string SavedCounterQuestBase::GetProgressString() const { return fmt::format("{0}/{1}", Count(), _maxCount); }

void SavedCounterQuestBase::SetCount(std::int32_t count) {
    _saveData.Count = count;
    OnProgressChanged.Invoke();
    if (IsCompleted()) Complete();
}

SEASIDE_REGISTER(CounterSaveData) { t.Field("Count", &CounterSaveData::Count); }

SEASIDE_REGISTER(SavedCounterQuestBase) {
    t.Field("_maxCount", &SavedCounterQuestBase::_maxCount, FieldRange{0, 2147483647});
}

}  // namespace seaside
