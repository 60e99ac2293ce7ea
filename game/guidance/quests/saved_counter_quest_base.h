#pragma once
// SavedCounterQuestBase: the base of every counting quest. The saved count runs up to `_maxCount`;
// each change invokes OnProgressChanged and, at or above the target, completes the quest (once per
// activation: Complete does nothing the second time). A kind counts by calling SetCount from the
// handler it subscribes in OnStartListening.
#include <cstdint>
#include <string>

#include "game/guidance/quests/counter_save_data.h"
#include "game/guidance/quests/saved_quest_base.h"

namespace seaside {

class SavedCounterQuestBase : public SavedQuestBase<CounterSaveData> {
    SEASIDE_TYPE(SavedCounterQuestBase, SavedQuestBase<CounterSaveData>)

public:
    bool IsCompleted() const override { return Count() >= _maxCount; }
    float GetProgress() const override;  // Count / _maxCount, not clamped
    std::string GetProgressString() const override;  // "{0}/{1}"

    std::int32_t Count() const { return _saveData.Count; }
    std::int32_t MaxCount() const { return _maxCount; }

protected:
    void SetCount(std::int32_t count);

private:
    std::int32_t _maxCount = 1;
};

}  // namespace seaside
