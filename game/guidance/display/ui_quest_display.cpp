/*
 * Drives the quest panel from events: Show binds it to the quest that begins, and the quest's own
 * events then refresh the progress, swap in the claim part and finally hide the panel. The claim
 * button only asks the quest to claim itself; the panel closes in response to the quest's
 * OnClaimed, so a claim made elsewhere closes it the same way. _quest is the shared state, and
 * handlers must come off it before it is replaced.
 */
#include "game/guidance/display/ui_quest_display.h"

#include "engine/core/registry.h"
#include "engine/ui/ui_tweens.h"
#include "game/guidance/quests/quest_system.h"
#include "game/presentation/haptics_manager.h"

namespace seaside {

void UI_QuestDisplay::Awake() {
    Hide();
    QuestSystem::OnQuestBegin.Subscribe(this, &UI_QuestDisplay::Show);
    if (Button* preview = _previewButton.Get()) {
        preview->OnClick.AddListener(this, &UI_QuestDisplay::Preview);
        // The button actually subscribed to is remembered, so OnDestroy takes the listener off
        // that one whatever _previewButton refers to by then.
        _subscribedPreview = preview;
    }
    if (Button* claim = _claimButton.Get()) {
        claim->OnClick.AddListener(this, &UI_QuestDisplay::Claim);
        _subscribedClaim = claim;
    }
    MakeClaimable(false);
}

void UI_QuestDisplay::OnDestroy() {
    QuestSystem::OnQuestBegin.Unsubscribe(this, &UI_QuestDisplay::Show);
    if (Button* preview = _subscribedPreview.Get()) preview->OnClick.RemoveListener(this, &UI_QuestDisplay::Preview);
    if (Button* claim = _subscribedClaim.Get()) claim->OnClick.RemoveListener(this, &UI_QuestDisplay::Claim);
    StopListeningToQuest();
    _fillTween.Kill();
}

void UI_QuestDisplay::Show(QuestBase* quest) {
    StopListeningToQuest();  // the quest shown before reaches the panel no more
    _quest = Ref<QuestBase>(quest);
    // A null quest only unbinds the panel; its texts and visibility stay as they were.
    if (!quest) return;
    for (const Ref<Image>& image : _questImages)
        if (Image* shown = image.Get()) shown->SetSprite(quest->GetDisplaySprite());
    // Without animation, so the bar starts at this quest's value instead of sliding from the
    // previous quest's.
    UpdateProgressDisplay(false);
    quest->OnProgressChanged.AddListener(this, &UI_QuestDisplay::UpdateProgressDisplayAnimated);
    SetActive(_questParent, true);
    Shown.Raise();
    // A quest already complete when shown goes straight to the claim part and waits for OnClaimed;
    // otherwise HandleQuestComplete makes that switch later.
    if (quest->IsCompleted()) {
        MakeClaimable(true);
        quest->OnClaimed.AddListener(this, &UI_QuestDisplay::HandleQuestClaimed);
    } else {
        MakeClaimable(false);
        quest->OnCompleted.AddListener(this, &UI_QuestDisplay::HandleQuestComplete);
    }
}

void UI_QuestDisplay::UpdateProgressDisplay(bool animate) {
    const QuestBase* quest = _quest.Get();
    if (!quest) return;
    if (Text* text = _displayText.Get()) text->SetText(quest->GetDisplayString());
    if (Text* text = _progressText.Get()) text->SetText(quest->GetProgressString());
    Image* fill = _progressFill.Get();
    if (!fill) return;
    // Stops the earlier fill first, or it would keep writing its old target over the new value, in
    // the instant case as well.
    _fillTween.Kill();
    if (animate) _fillTween = Tweens::FillAmount(*fill, quest->GetProgress(), _fillDuration).SetEase(_fillEase);
    else fill->SetFillAmount(quest->GetProgress());
}

void UI_QuestDisplay::HandleQuestComplete() {
    if (QuestBase* quest = _quest.Get()) {
        quest->OnCompleted.RemoveListener(this, &UI_QuestDisplay::HandleQuestComplete);
        MakeClaimable(true);
        // Added while OnCompleted is still being handled, so an auto-completing quest, which
        // claims itself right after that event, still reaches HandleQuestClaimed.
        quest->OnClaimed.AddListener(this, &UI_QuestDisplay::HandleQuestClaimed);
    }
}

void UI_QuestDisplay::HandleQuestClaimed() {
    StopListeningToQuest();  // a claimed quest changes no more
    MakeClaimable(false);
    Hide();
}

// The flag and both objects are switched before Claimable is raised, so its listeners find the
// panel in its new state. Switching back to progress raises nothing.
void UI_QuestDisplay::MakeClaimable(bool claimable) {
    _claimable = claimable;
    SetActive(_claimObject, claimable);
    SetActive(_displayObject, !claimable);
    if (claimable) Claimable.Raise();
}

void UI_QuestDisplay::Hide() {
    SetActive(_questParent, false);
    Hidden.Raise();
}

void UI_QuestDisplay::Preview() {
    if (QuestBase* quest = _quest.Get()) quest->Preview(false);
}

void UI_QuestDisplay::Claim() {
    QuestBase* quest = _quest.Get();
    // Claim is also registered as a callable method, so it checks completion itself and does not
    // rely on the claim button being hidden.
    if (!quest || !quest->IsCompleted()) return;
    HapticsManager::SelectionHaptic();
    quest->Claim();
    if (UI_QuestCompletionParticles* particles = _completionParticles.Get()) particles->Play();
}

// Takes off all three handlers whichever are attached, so callers need not know whether the quest
// was in progress or claimable. It works on _quest, hence Show calls it before storing the new
// quest.
void UI_QuestDisplay::StopListeningToQuest() {
    QuestBase* quest = _quest.Get();
    if (!quest) return;
    quest->OnProgressChanged.RemoveListener(this, &UI_QuestDisplay::UpdateProgressDisplayAnimated);
    quest->OnCompleted.RemoveListener(this, &UI_QuestDisplay::HandleQuestComplete);
    quest->OnClaimed.RemoveListener(this, &UI_QuestDisplay::HandleQuestClaimed);
}

void UI_QuestDisplay::SetActive(const Ref<GameObject>& object, bool active) {
    // An unset reference is skipped, so a panel may leave out any of its parts.
    if (GameObject* shown = object.Get()) shown->SetActive(active);
}

SEASIDE_REGISTER(UI_QuestDisplay) {
    // Only the authored settings and references are listed; the shown quest, the claimable flag,
    // the fill tween and the subscribed buttons are run-time state and stay out.
    t.Field("_fillDuration", &UI_QuestDisplay::_fillDuration, FieldRange{0, 3600})
        .Field("_fillEase", &UI_QuestDisplay::_fillEase)
        .Field("_questImages", &UI_QuestDisplay::_questImages)
        .Field("_progressFill", &UI_QuestDisplay::_progressFill)
        .Field("_displayText", &UI_QuestDisplay::_displayText)
        .Field("_progressText", &UI_QuestDisplay::_progressText)
        .Field("_questParent", &UI_QuestDisplay::_questParent)
        .Field("_displayObject", &UI_QuestDisplay::_displayObject)
        .Field("_claimObject", &UI_QuestDisplay::_claimObject)
        .Field("_claimButton", &UI_QuestDisplay::_claimButton)
        .Field("_previewButton", &UI_QuestDisplay::_previewButton)
        .Field("_completionParticles", &UI_QuestDisplay::_completionParticles)
        .Method("Preview", &UI_QuestDisplay::Preview)
        .Method("Claim", &UI_QuestDisplay::Claim);
}

}  // namespace seaside
