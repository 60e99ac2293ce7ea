/*
 * Ties a countdown to the events of the quest display on the same game object: HandleClaimable
 * loads the timer, and Update runs it down and switches the hint object by its value.
 */
#include "game/guidance/display/ui_quest_hint_display.h"

#include "engine/core/registry.h"
#include "engine/time/time.h"
#include "game/guidance/quests/quest_system.h"

namespace seaside {

void UI_QuestHintDisplay::Awake() {
    HideHint();
    _questDisplay = Ref<UI_QuestDisplay>(GetGameObject().GetComponent<UI_QuestDisplay>());
    UI_QuestDisplay* display = _questDisplay.Get();
    if (!display) return;
    display->Shown.Subscribe(this, &UI_QuestHintDisplay::HideHint);
    display->Hidden.Subscribe(this, &UI_QuestHintDisplay::HideHint);
    display->Claimable.Subscribe(this, &UI_QuestHintDisplay::HandleClaimable);
}

void UI_QuestHintDisplay::OnDestroy() {
    if (UI_QuestDisplay* display = _questDisplay.Get()) {
        display->Shown.Unsubscribe(this, &UI_QuestHintDisplay::HideHint);
        display->Hidden.Unsubscribe(this, &UI_QuestHintDisplay::HideHint);
        display->Claimable.Unsubscribe(this, &UI_QuestHintDisplay::HandleClaimable);
    }
}

void UI_QuestHintDisplay::Update() {
    // The timer keeps falling below zero, which holds the hint on until the next reload. With a
    // delay of 3 and frames of 0.5 seconds it reaches 0 in the sixth frame, and the hint appears.
    _hintShowTimer -= Time::DeltaTime();
    if (GameObject* hint = _hintObject.Get()) hint->SetActive(_hintShowTimer <= 0);
}

void UI_QuestHintDisplay::HideHint() {
    if (GameObject* hint = _hintObject.Get()) hint->SetActive(false);
}

// A value of 0 lets the very next Update show the hint; each further Claimable event starts the
// wait over.
void UI_QuestHintDisplay::HandleClaimable() { _hintShowTimer = QuestSystem::QuestIndex() == 0 ? 0 : _hintShowDelay; }

SEASIDE_REGISTER(UI_QuestHintDisplay) {
    t.Field("_hintShowDelay", &UI_QuestHintDisplay::_hintShowDelay, FieldRange{0, 3600})
        .Field("_hintObject", &UI_QuestHintDisplay::_hintObject);
}

}  // namespace seaside
