// The quest panel over a real quest chain: what it shows, when it becomes claimable, the claim, the
// hint's delay, and that it listens to the shown quest only.
#include <gtest/gtest.h>

#include "../quests/quest_test_world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/guidance/display/ui_quest_display.h"
#include "game/guidance/display/ui_quest_hint_display.h"

namespace seaside::test {
namespace {

// Runs the quest panel and its hint against a real quest chain and reads the results from the
// widgets. CreatePanel builds the HUD and leaves raw pointers to its parts in the fixture, so it
// has to run before a test touches them. Counter then adds collect quests to the chain, and
// StartChainAndBegin sets the first one going. From there Earn moves the counts, clicks on the
// claim button move the chain on, and clock steps drive the fill and the hint delay.
class QuestDisplayTest : public QuestWorldTest {
protected:
    // The panel: the display and hint on a HUD object, the panel, its progress and claim parts (the
    // hint inside the claim part), buttons, texts, a fill image and the completion particles.
    void CreatePanel(float hintDelay = 2) {
        SceneManager::CreateScene("hud", [&](Scene&) {
            GameObject* hud = GameObject::Create("Hud");
            // Inactive while the parts are wired: the display and the hint hold all their
            // references before the HUD is activated at the end.
            hud->SetActive(false);
            panel = GameObject::Create("Panel", &hud->GetTransform());
            icon = GameObject::Create("Icon", &panel->GetTransform())->AddComponent<Image>();
            displayText = GameObject::Create("Text", &panel->GetTransform())->AddComponent<Text>();
            progressPart = GameObject::Create("Progress", &panel->GetTransform());
            fill = GameObject::Create("Fill", &progressPart->GetTransform())->AddComponent<Image>();
            progressText = GameObject::Create("Count", &progressPart->GetTransform())->AddComponent<Text>();
            preview = GameObject::Create("Preview", &progressPart->GetTransform())->AddComponent<Button>();
            claimPart = GameObject::Create("ClaimPart", &panel->GetTransform());
            claim = GameObject::Create("Claim", &claimPart->GetTransform())->AddComponent<Button>();
            // As a child of the claim part the hint has two conditions for being visible: its own
            // active flag, and a quest that can be claimed.
            hint = GameObject::Create("Hint", &claimPart->GetTransform());
            GameObject* burst = GameObject::Create("Burst", &hud->GetTransform());
            emitter = burst->AddComponent<UIParticleEmitter>();
            auto* particles = burst->AddComponent<UI_QuestCompletionParticles>();
            Registry::SetField(*particles, "_particleSystem", Ref<UIParticleEmitter>(emitter));

            display = hud->AddComponent<UI_QuestDisplay>();
            Registry::SetField(*display, "_questImages", std::vector<Ref<Image>>{Ref<Image>(icon)});
            Registry::SetField(*display, "_progressFill", Ref<Image>(fill));
            Registry::SetField(*display, "_displayText", Ref<Text>(displayText));
            Registry::SetField(*display, "_progressText", Ref<Text>(progressText));
            Registry::SetField(*display, "_questParent", Ref<GameObject>(panel));
            Registry::SetField(*display, "_displayObject", Ref<GameObject>(progressPart));
            Registry::SetField(*display, "_claimObject", Ref<GameObject>(claimPart));
            Registry::SetField(*display, "_claimButton", Ref<Button>(claim));
            Registry::SetField(*display, "_previewButton", Ref<Button>(preview));
            Registry::SetField(*display, "_completionParticles", Ref<UI_QuestCompletionParticles>(particles));
            auto* hintDisplay = hud->AddComponent<UI_QuestHintDisplay>();
            // The delay in seconds. It is set per test so that the hint test can place its steps
            // on both sides of it.
            Registry::SetField(*hintDisplay, "_hintShowDelay", hintDelay);
            Registry::SetField(*hintDisplay, "_hintObject", Ref<GameObject>(hint));
            hud->SetActive(true);
            return true;
        });
    }
    // Adds a collect quest with a text and a sprite derived from its arguments, so a test can tell
    // from the panel which quest is shown: Counter("earn", 10) gives "Earn 10" and "icons/earn".
    // The returned reference lets the caller attach a reward before the chain starts.
    Quest_CollectOrConsumeResource& Counter(const std::string& id, int target) {
        auto& quest = Collect(id, target);
        Registry::SetField(quest, "_questText", "Earn " + std::to_string(target));
        Registry::SetField(quest, "_sprite", std::string("icons/") + id);
        // Camera and pointer attention are both switched off, which keeps these tests to the panel
        // itself.
        AttentionTargetData quiet;
        quiet.HasCameraAttention = false;
        quiet.HasPointerAttention = false;
        Registry::SetField(quest, "_attentionTargetData", quiet);
        return quest;
    }
    // Asks for the state in the hierarchy, not the hint's own flag: a hint switched on inside a
    // hidden claim part still counts as not shown.
    bool HintShown() const { return hint->ActiveInHierarchy(); }

    GameObject *panel = nullptr, *progressPart = nullptr, *claimPart = nullptr, *hint = nullptr;
    Image *icon = nullptr, *fill = nullptr;
    Text *displayText = nullptr, *progressText = nullptr;
    Button *preview = nullptr, *claim = nullptr;
    UIParticleEmitter* emitter = nullptr;
    UI_QuestDisplay* display = nullptr;
};

TEST_F(QuestDisplayTest, ShowsTheRunningQuestAndAnimatesTheFillWhileTextsChangeAtOnce) {
    CreatePanel();
    EXPECT_FALSE(panel->ActiveSelf()) << "hidden before the first quest";
    Counter("earn", 10);
    StartChainAndBegin();
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_EQ(icon->Sprite(), "icons/earn");
    EXPECT_EQ(displayText->GetText(), "Earn 10");
    EXPECT_TRUE(progressPart->ActiveSelf());
    EXPECT_FALSE(claimPart->ActiveSelf());

    // 3 of 10 gives a fill of 0.3. The 0.2 s step is longer than the 0.1 s animation, so the fill
    // has settled before the next change starts from it.
    Earn(3);
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.3f);
    Earn(1);
    // Read before any step, so the text must change within the Earn call itself, while the fill
    // still has to travel from 0.3 to 0.4.
    EXPECT_EQ(progressText->GetText(), "4/10");
    Step(1, 0.05f);
    EXPECT_NEAR(fill->FillAmount(), 0.35f, 1e-4f) << "halfway through 0.1 s, linearly";
    Step(1, 0.05f);
    EXPECT_NEAR(fill->FillAmount(), 0.4f, 1e-4f);
}

TEST_F(QuestDisplayTest, ClaimWorksOnlyOnACompletedQuestThenHidesAndPlaysTheBurst) {
    CreatePanel();
    Counter("earn", 5);
    Reward(Counter("next", 5), *_xp, 1);
    QuestSystem& system = StartChainAndBegin();
    // The button sits in the hidden claim part here, but Click is called on it directly, so the
    // claim has to be refused by the quest's state and not by the button being out of sight.
    claim->Click();
    EXPECT_EQ(system.CurrentQuest()->QuestId(), "earn") << "an unfinished quest is not claimed";
    EXPECT_EQ(emitter->PlayCount(), 0u);

    Earn(5);
    EXPECT_TRUE(display->IsClaimable());
    EXPECT_TRUE(claimPart->ActiveSelf());
    EXPECT_FALSE(progressPart->ActiveSelf());
    claim->Click();
    // No step lies between the click and these checks: hiding the panel, playing the burst and
    // moving the index all happen inside the click.
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(emitter->PlayCount(), 1u);
    EXPECT_EQ(system.QuestIndex(), 1);
}

TEST_F(QuestDisplayTest, EarlierQuestsKeepNoHandlerOfThePanel) {
    CreatePanel();
    Counter("skipped", 5);
    Counter("claimed", 1);
    Counter("last", 1);
    QuestSystem& system = StartChainAndBegin();
    QuestBase* skipped = system.CurrentQuest();
    skipped->Claim();  // moved on before its goal, as a skip does: the panel never saw it complete
    // Gives the chain time to begin the next quest; the assertion below makes sure that it did,
    // since the rest of the test needs two different quests.
    StepSeconds(1.5f);
    QuestBase* claimed = system.CurrentQuest();
    ASSERT_NE(claimed, skipped);
    Earn(1);
    claim->Click();
    StepSeconds(1.5f);
    // Both ways of leaving a quest are covered: "skipped" was claimed with its count at 0,
    // "claimed" went through the panel's button. The pointers are read after the claims, so this
    // relies on the chain keeping its finished quests alive.
    for (QuestBase* quest : {skipped, claimed}) {
        EXPECT_EQ(quest->OnProgressChanged.ListenerCount(), 0u) << quest->QuestId();
        EXPECT_EQ(quest->OnCompleted.ListenerCount(), 0u) << quest->QuestId();
        EXPECT_EQ(quest->OnClaimed.ListenerCount(), 0u) << quest->QuestId();
    }
    Earn(1);
    EXPECT_EQ(progressText->GetText(), "1/1") << "the last quest is shown and counted once";
    EXPECT_TRUE(display->IsClaimable());
}

TEST_F(QuestDisplayTest, TheHintComesAtOnceInTheFirstQuestAndAfterItsDelayLater) {
    CreatePanel(2);
    Counter("first", 1);
    Counter("second", 1);
    StartChainAndBegin();
    Step();
    EXPECT_FALSE(HintShown()) << "inside the claim part, which is hidden while the quest runs";
    Earn(1);
    // A single step after completion is enough here although the panel was built with a delay of 2
    // s: the first quest does not wait for it.
    Step();
    EXPECT_TRUE(HintShown()) << "the first quest's hint comes at once";

    claim->Click();
    StepSeconds(1.5f);
    Earn(1);
    Step();
    EXPECT_FALSE(HintShown());
    // One step plus 1.8 s stays short of the 2 s delay; the further 0.3 s brings the wait to about
    // 2.1 s and past it.
    StepSeconds(1.8f);
    EXPECT_FALSE(HintShown());
    StepSeconds(0.3f);
    EXPECT_TRUE(HintShown());
}

TEST_F(QuestDisplayTest, AQuestCompleteWhenItBeginsIsShownClaimableAtOnce) {
    Counter("restored", 3);
    // The saved count has to be in place before the chain starts, because the quest takes it up as
    // it begins. 3 of 3 meets the goal with no Earn call, so the panel cannot depend on a later
    // progress event to turn claimable.
    SaveManager::Upload("currentQuestSaveData", Json({{"Count", 3}}));
    CreatePanel();
    StartChainAndBegin();
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_TRUE(display->IsClaimable());
    EXPECT_EQ(progressText->GetText(), "3/3");
}

}  // namespace
}  // namespace seaside::test
