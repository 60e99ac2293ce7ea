#pragma once
// UI_QuestDisplay: the on-screen panel of the running quest: its icon, text and progress (fill bar and
// text), a preview button that shows the quest's target again, and, once the quest is complete, a
// claim button in place of the progress. It follows the quest system only through OnQuestBegin and
// the shown quest's own events.
//
// Panel states: hidden (before the first quest, between a claim and the next quest) → progress →
// claimable → hidden. The display listens to one quest at a time: beginning a new quest first takes
// every handler off the one shown before, so an earlier quest's progress never reaches the panel.
// Events Shown, Hidden and Claimable are for the hint and any other listener.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/easing/ease.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/guidance/display/ui_quest_completion_particles.h"
#include "game/guidance/quests/quest_base.h"

namespace seaside {

class UI_QuestDisplay : public Component {
    SEASIDE_TYPE(UI_QuestDisplay, Component)

public:
    Event<> Shown;
    Event<> Hidden;
    Event<> Claimable;

    void Awake() override;
    void OnDestroy() override;

    void Show(QuestBase* quest);
    void UpdateProgressDisplay(bool animate);
    void Preview();
    void Claim();

    QuestBase* ShownQuest() const { return _quest.Get(); }
    bool IsClaimable() const { return _claimable; }

private:
    void UpdateProgressDisplayAnimated() { UpdateProgressDisplay(true); }
    void HandleQuestComplete();
    void HandleQuestClaimed();
    void MakeClaimable(bool claimable);
    void Hide();
    void StopListeningToQuest();
    static void SetActive(const Ref<GameObject>& object, bool active);

    float _fillDuration = 0.1f;
    Ease _fillEase = Ease::Linear;
    std::vector<Ref<Image>> _questImages;
    Ref<Image> _progressFill;
    Ref<Text> _displayText;
    Ref<Text> _progressText;
    Ref<QuestBase> _quest;
    Ref<GameObject> _questParent;
    Ref<GameObject> _displayObject;
    Ref<GameObject> _claimObject;
    Ref<Button> _claimButton;
    Ref<Button> _previewButton;
    Ref<UI_QuestCompletionParticles> _completionParticles;

    bool _claimable = false;
    Tween _fillTween;
    Ref<Button> _subscribedClaim;
    Ref<Button> _subscribedPreview;
};

}  // namespace seaside
