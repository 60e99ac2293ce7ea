#pragma once
// QuestClickButton: counts presses of one key, polled in the quest's per-frame step while it is
// not completed.
#include "engine/input/key.h"
#include "game/guidance/quests/saved_counter_quest_base.h"

namespace seaside {

class QuestClickButton : public SavedCounterQuestBase {
    SEASIDE_TYPE(QuestClickButton, SavedCounterQuestBase)

public:
    void Update() override;

private:
    Key keyCode = Key::None;
};

}  // namespace seaside
