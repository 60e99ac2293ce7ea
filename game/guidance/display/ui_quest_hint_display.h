#pragma once
// UI_QuestHintDisplay: switches its hint on once the shown quest has been claimable for
// `_hintShowDelay` seconds (at once during the first quest of the chain). The per-frame rule decides:
// the hint is on exactly while the timer has run out; Shown and Hidden only switch it off until the
// next frame. The timer starts run out, so the scene places the hint inside the claim part, which is
// inactive while the quest is not claimable.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/guidance/display/ui_quest_display.h"

namespace seaside {

class UI_QuestHintDisplay : public Component {
    SEASIDE_TYPE(UI_QuestHintDisplay, Component)

public:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void HideHint();
    void HandleClaimable();

    float _hintShowDelay = 3;
    Ref<GameObject> _hintObject;
    Ref<UI_QuestDisplay> _questDisplay;
    float _hintShowTimer = 0;
};

}  // namespace seaside
