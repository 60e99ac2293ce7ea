// The level's quest chain played through the joystick: the first quest counts the cash desk's
// money, the second the payment at the cooking place's spot; a restart in the middle of the payment
// resumes the same quest with its count, and the opened cooking place completes the next quest the
// moment it begins.
#include <gtest/gtest.h>

#include "game/characters/character_level_world.h"
#include "game/economy/money_source.h"
#include "game/framework/resource.h"
#include "game/guidance/attention/world_space_attention_path.h"
#include "game/guidance/attention/world_space_attention_pointer.h"
#include "game/guidance/quests/quest_system.h"
#include "game/guidance/quests/saved_counter_quest_base.h"
#include "game/persistence/save_manager.h"

namespace seaside {
namespace {

class QuestsChainTest : public test::CharacterLevelTest {
protected:
    void Restart() {
        SaveManager::ForceSave();
        DestroyImmediate(SceneManager::PersistentScene().Find("Persistent"));
        EnterGameplay();
        player = At<CharacterControllerDirection>("Player");
        joystick = At<Joystick>("HUD/Joystick");
    }
    static const QuestBase* Current() {
        const QuestSystem* system = QuestSystem::Instance();
        return system ? system->CurrentQuest() : nullptr;
    }
    // What the level's arrow and ground stripe point at, or nullptr.
    static const Transform* ArrowTarget() { return At<WorldSpaceAttentionPointer>("AttentionPointer/Arrow")->Target(); }
    static const Transform* PathTarget() { return At<WorldSpaceAttentionPath>("AttentionPointer/Path")->Destination(); }
    static const Transform* TransformOf(const std::string& path) {
        return &SceneManager::ActiveScene()->Find(path)->GetTransform();
    }
    static std::string CurrentId() { return Current() ? Current()->QuestId() : "(none)"; }
    static int CurrentCount() {
        const auto* counter = dynamic_cast<const SavedCounterQuestBase*>(Current());
        return counter ? counter->Count() : -1;
    }
};

TEST_F(QuestsChainTest, TheChainSurvivesARestartMidQuestWithItsCount) {
    auto* money = Content::Load<Resource>("assets/economy/money.json");
    auto* xp = Content::Load<Resource>("assets/economy/xp.json");
    ASSERT_TRUE(money && xp);
    StepSeconds(1.1f);
    ASSERT_EQ(CurrentId(), "collect_cash_desk") << "a new game begins the chain after a second";
    EXPECT_EQ(ArrowTarget(), TransformOf("Level/CashDeskPile")) << "the quest marks its target";
    EXPECT_EQ(PathTarget(), TransformOf("Level/CashDeskPile"));

    WalkTo(PositionOf("Level/CashDeskPile"));
    StepSeconds(1.5f);
    EXPECT_EQ(xp->Amount(), 10) << "the pile completed the first quest, which claimed itself";
    ASSERT_EQ(CurrentId(), "pay_cooking_place");
    EXPECT_EQ(ArrowTarget(), TransformOf("Level/CookingPlaceSpot")) << "the next quest marks the next target";

    const Vector3 spot = PositionOf("Level/CookingPlaceSpot");
    WalkTo(spot);
    StepSeconds(0.6f);
    WalkTo(spot + Vector3{0, 0, 4});  // off the spot before it is paid
    StepSeconds(1.0f);
    const int count = CurrentCount();
    ASSERT_GT(count, 0);
    const int price = SpotPrice("spot_cooking_place");  // the quest counts up to the spot's price
    ASSERT_LT(count, price);
    EXPECT_EQ(Current()->GetProgressString(), std::to_string(count) + "/" + std::to_string(price));

    Restart();
    EXPECT_EQ(QuestSystem::QuestIndex(), 1) << "the chain position was saved";
    StepSeconds(1.1f);
    ASSERT_EQ(CurrentId(), "pay_cooking_place");
    EXPECT_EQ(CurrentCount(), count) << "the running quest keeps its count";
    EXPECT_EQ(ArrowTarget(), TransformOf("Level/CookingPlaceSpot")) << "and marks its target again";

    WalkTo(spot);
    StepSeconds(8.0f);
    EXPECT_TRUE(SceneManager::ActiveScene()->Find("Level/CookingPlace")->ActiveSelf());
    // Opening the cooking place was complete the moment its quest began: it claimed itself at once.
    EXPECT_EQ(QuestSystem::QuestIndex(), 3);
    EXPECT_EQ(CurrentId(), "build_fried_fish_shelf");
    EXPECT_EQ(xp->Amount(), 30);
    EXPECT_EQ(ArrowTarget(), TransformOf("Level/ShelfFriedFishSpot"));
    ASSERT_EQ(QuestSystem::Instance()->Completions().size(), 3u) << "this run saw quests 1, 2 and 3 begin";
    EXPECT_EQ(QuestSystem::Instance()->Completions()[1].questId, "build_cooking_place");
    EXPECT_GE(QuestSystem::Instance()->Completions()[1].claimedAt, 0);
}

}  // namespace
}  // namespace seaside
