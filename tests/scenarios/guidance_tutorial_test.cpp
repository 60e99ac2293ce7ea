// The level's tutorial played through the joystick: each of the first quests begins its step, the
// step's arrow points at the quest's place, walking there finishes the step, and after a restart the
// tutorial resumes at the saved step; the quest panel shows the running quest meanwhile. Walking past
// the cash desk's pile without touching it finishes nothing, and a restart while the quest of a
// finished step still runs points at that quest's place again.
#include <gtest/gtest.h>

#include "game/characters/character_level_world.h"
#include "game/guidance/display/ui_quest_display.h"
#include "game/guidance/quests/quest_system.h"
#include "game/guidance/tutorial/tutorial_manager.h"
#include "game/guidance/tutorial/tutorial_pointers.h"
#include "game/persistence/save_manager.h"

namespace seaside {
namespace {

// Steers the player from quest to quest and checks at each stop that the current quest, the
// running step and the saved index agree, and at most stops the arrow's target too. The helpers
// look up managers and scene objects afresh on each call, so they still work after a restart. The
// single test depends on its order: each walk starts where the last one ended, and each index
// builds on the steps finished before it.
class GuidanceTutorialTest : public test::CharacterLevelTest {
protected:
    // Height is dropped, and the remaining length sets the walking time: an offset of (3, y, 4)
    // holds the stick at (0.6, 0.8) for 5 / 5 = 1 second. The target must lie away from the player
    // on the ground plane, since a zero offset has no direction to normalize.
    void WalkTo(const Vector3& target) {
        const Vector3 offset = target - PlayerFeet();
        const Vector2 flat{offset.x, offset.z};
        HoldStick(glm::normalize(flat));
        StepSeconds(glm::length(flat) / 5.0f);  // the player's base speed
        ReleaseStick();
        Step();
    }
    static Vector3 PositionOf(const std::string& path) {
        return SceneManager::ActiveScene()->Find(path)->GetTransform().Position();
    }
    // Progress is saved before the persistent object is destroyed. The reload builds new scene
    // objects, so player and joystick are looked up again; the old pointers belong to the previous
    // scene.
    void Restart() {
        SaveManager::ForceSave();
        DestroyImmediate(SceneManager::PersistentScene().Find("Persistent"));
        EnterGameplay();
        player = At<CharacterControllerDirection>("Player");
        joystick = At<Joystick>("HUD/Joystick");
    }
    static std::string RunningStep() {
        const TutorialStep* step = TutorialManager::Instance()->RunningStep();
        return step ? step->GetGameObject().Name() : "(none)";
    }
    static const TutorialTargetWorldspace* ArrowTarget() { return At<TutorialPointerWorldspace>("Tutorial/Arrow")->Target(); }
    static std::string QuestId() {
        const QuestBase* quest = QuestSystem::Instance()->CurrentQuest();
        return quest ? quest->QuestId() : "(none)";
    }
};

TEST_F(GuidanceTutorialTest, TheTutorialFollowsTheFirstQuestsAndResumesAtItsSavedStep) {
    ASSERT_NE(TutorialManager::Instance(), nullptr);
    EXPECT_EQ(RunningStep(), "(none)") << "nothing before the first quest";
    StepSeconds(1.1f);
    ASSERT_EQ(QuestId(), "collect_cash_desk");
    EXPECT_EQ(RunningStep(), "CashDesk") << "the first quest begins the first step";
    EXPECT_EQ(ArrowTarget(), At<TutorialTargetWorldspace>("Tutorial/Steps/CashDesk/Target"));
    const auto* panel = At<UI_QuestDisplay>("HUD/QuestPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->ShownQuest(), QuestSystem::Instance()->CurrentQuest()) << "the panel shows the running quest";

    WalkTo(PositionOf("Level/CashDeskPile"));
    StepSeconds(1.5f);
    // The index counts from 0 and moves on when a step finishes: 1 after the cash desk, 2 after
    // the cooking place, 3 after the shelf, one past the last step.
    EXPECT_EQ(TutorialManager::Instance()->CurrentIndex(), 1) << "walking there finished the step";
    ASSERT_EQ(QuestId(), "pay_cooking_place");
    EXPECT_EQ(RunningStep(), "CookingPlaceSpot") << "the next quest begins the next step";
    EXPECT_EQ(ArrowTarget(), At<TutorialTargetWorldspace>("Tutorial/Steps/CookingPlaceSpot/Target"));

    Restart();
    EXPECT_EQ(TutorialManager::Instance()->CurrentIndex(), 1) << "the step reached was saved";
    // The saved index is back at once, but its step waits for the quest to begin again, so this is
    // checked before time passes.
    EXPECT_EQ(RunningStep(), "(none)");
    StepSeconds(1.1f);
    EXPECT_EQ(RunningStep(), "CookingPlaceSpot") << "the resumed quest begins the saved step";

    WalkTo(PositionOf("Level/CookingPlaceSpot"));
    StepSeconds(8.0f);
    EXPECT_EQ(TutorialManager::Instance()->CurrentIndex(), 2);
    ASSERT_EQ(QuestId(), "build_fried_fish_shelf");
    EXPECT_EQ(RunningStep(), "ShelfSpot");
    WalkTo(PositionOf("Level/ShelfFriedFishSpot"));
    StepSeconds(1.0f);
    EXPECT_EQ(TutorialManager::Instance()->CurrentIndex(), 3) << "the tutorial is finished";
    EXPECT_EQ(ArrowTarget(), nullptr);
}

TEST_F(GuidanceTutorialTest, WalkingPastThePileWithoutCollectingLeavesTheStepRunning) {
    StepSeconds(1.1f);
    ASSERT_EQ(RunningStep(), "CashDesk");
    const Vector3 pile = PositionOf("Level/CashDeskPile");
    // Past the pile's pickup reach (1.2 from its centre for the player's picker) but within 1.75,
    // where a tutorial box larger than the pile's would catch the player's body.
    WalkTo(pile + Vector3{1.5f, 0, -4});
    WalkTo(pile + Vector3{1.5f, 0, 4});
    StepSeconds(1.0f);
    EXPECT_EQ(RunningStep(), "CashDesk");
    EXPECT_EQ(TutorialManager::Instance()->CurrentIndex(), 0);
    EXPECT_EQ(QuestSystem::Instance()->CurrentQuest()->GetProgress(), 0.0f) << "nothing was collected";
}

TEST_F(GuidanceTutorialTest, ARestartWhileTheStepsQuestStillRunsPointsAtThatQuestAgain) {
    StepSeconds(1.1f);
    ASSERT_EQ(RunningStep(), "CashDesk");
    WalkTo(PositionOf("Level/CashDeskPile"));
    ASSERT_EQ(TutorialManager::Instance()->CurrentIndex(), 1) << "the step is done as the player steps on";
    ASSERT_EQ(QuestId(), "collect_cash_desk") << "the pile is still shrinking: the quest runs on";

    Restart();
    StepSeconds(1.1f);
    ASSERT_EQ(QuestId(), "collect_cash_desk");
    EXPECT_EQ(RunningStep(), "CashDesk") << "the tutorial points where the running quest does";
    EXPECT_EQ(ArrowTarget(), At<TutorialTargetWorldspace>("Tutorial/Steps/CashDesk/Target"));
    EXPECT_EQ(TutorialManager::Instance()->CurrentIndex(), 0) << "the saved step is the quest's";

    WalkTo(PositionOf("Level/CashDeskPile"));
    StepSeconds(2.0f);
    ASSERT_EQ(QuestId(), "pay_cooking_place");
    EXPECT_EQ(RunningStep(), "CookingPlaceSpot");
}

}  // namespace
}  // namespace seaside
