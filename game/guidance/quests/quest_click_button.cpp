/*
 * Turns key presses into quest progress: a frame in which the key goes down adds one to the count.
 */
#include "game/guidance/quests/quest_click_button.h"

#include "engine/input/input.h"

namespace seaside {

void QuestClickButton::Update() {
    if (IsCompleted() || WasClaimed()) return;
    if (Input::GetKeyDown(keyCode)) SetCount(Count() + 1);
}

SEASIDE_REGISTER(QuestClickButton) { t.Field("keyCode", &QuestClickButton::keyCode); }

}  // namespace seaside
