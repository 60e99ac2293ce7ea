// The money loop on the real level, played through the joystick: the player walks onto the cash
// desk's pile, the pile's banknotes fly to the player and the balance grows by their sum; standing on
// an unlock spot pays the balance back out until the spot unlocks its object.
#include <gtest/gtest.h>

#include "apps/seaside/run_statistics.h"
#include "game/carry/carry_presentation.h"
#include "game/carry/money_stacks.h"
#include "game/characters/character_level_world.h"
#include "game/economy/money_source.h"
#include "game/framework/resource.h"
#include "game/economy/unlockable_object.h"
#include "game/persistence/save_manager.h"

namespace seaside {
namespace {

// These tests steer the player through the level and compare the money balance with what the pile
// held and what the spot charges. Each walk is followed by a stretch of stepped time, because
// collecting and paying happen while the game runs. The pile has to be visited before the spot, as
// its banknotes fund the payment. The money resource is loaded once per test and its pointer is
// used even after a restart, whereas scene objects belong to one run of the level and are looked
// up again.
class MoneyPickupTest : public test::CharacterLevelTest {
protected:
    static GameObject* Object(const std::string& path) { return SceneManager::ActiveScene()->Find(path); }
    // As the game's own reload does it: saved, the persistent parent gone, the start scene anew.
    void Restart() {
        // Saving comes first: the checks after a restart expect the balance and the spot's paid
        // part to come back.
        SaveManager::ForceSave();
        DestroyImmediate(SceneManager::PersistentScene().Find("Persistent"));
        EnterGameplay();
        // Both pointers still refer to the replaced scene, so they are refreshed before the next
        // walk.
        player = At<CharacterControllerDirection>("Player");
        joystick = At<Joystick>("HUD/Joystick");
    }
};

TEST_F(MoneyPickupTest, WalkingOntoThePileHandsItsBanknotesToThePlayerAsOneBalanceChange) {
    auto* money = Content::Load<Resource>("assets/economy/money.json");
    ASSERT_NE(money, nullptr);
    GameObject* pile = SceneManager::ActiveScene()->Find("Level/CashDeskPile");
    ASSERT_NE(pile, nullptr);
    auto* stack = pile->GetComponent<MoneyStack>();
    ASSERT_NE(stack, nullptr);
    int pileValue = 0;
    // Summed before the walk, since the stack is empty once the pile is handed over.
    for (int i = 0; i < stack->ObjectCount(); ++i) pileValue += stack->ObjectAt(i)->Value();
    ASSERT_GT(pileValue, 0) << "the pile starts with its banknotes";
    const int before = money->Amount();
    int changes = 0;
    // Counts notifications rather than amounts, so a payout made note by note would show up as
    // more than one change.
    money->AmountChanged.Subscribe(SubscriptionKey::Of(&changes), [&](int) { ++changes; });
    const RunStatistics statistics;  // counts from here on
    // Records the effects asked for, still playing them in the level.
    std::vector<std::string> texts;
    // The wrapper below forwards to this copy; going through Hooks() from inside it would call the
    // wrapper itself without end.
    auto play = CarryPresentation::Hooks().playEffect;
    ASSERT_TRUE(play) << "the level binds the carried objects' effects";
    CarryPresentation::Hooks().playEffect = [&, play](const std::string& id, const Vector3& at, const std::string& text) {
        // Effects without text are played but not recorded. A pile worth 50 must therefore leave
        // exactly one entry, "cash_pickup +50".
        if (!text.empty()) texts.push_back(id + " " + text);
        play(id, at, text);
    };

    const Vector3 target = pile->GetTransform().Position();
    WalkTo(target);
    StepSeconds(3.0f);

    EXPECT_NEAR(PlayerFeet().x, target.x, 0.3f);
    EXPECT_NEAR(PlayerFeet().z, target.z, 0.3f);
    EXPECT_EQ(stack->ObjectCount(), 0) << "the pile was handed over";
    EXPECT_EQ(money->Amount(), before + pileValue);
    EXPECT_EQ(changes, 1) << "one balance change for the whole pile";
    EXPECT_EQ(texts, std::vector<std::string>{"cash_pickup +" + std::to_string(pileValue)}) << "one \"+\" text";
    EXPECT_EQ(statistics.MoneyCollected(), pileValue);
}

TEST_F(MoneyPickupTest, TheCollectedMoneyPaysForTheCookingPlaceWhichOpensTheShelfSpot) {
    auto* money = Content::Load<Resource>("assets/economy/money.json");
    GameObject* spot = Object("Level/CookingPlaceSpot");
    GameObject* cookingPlace = Object("Level/CookingPlace");
    GameObject* shelfSpot = Object("Level/ShelfFriedFishSpot");
    ASSERT_TRUE(money && spot && cookingPlace && shelfSpot);
    EXPECT_TRUE(spot->ActiveSelf());
    EXPECT_FALSE(cookingPlace->ActiveSelf()) << "locked until paid";
    EXPECT_FALSE(shelfSpot->ActiveSelf()) << "waits for the cooking place";
    const RunStatistics statistics;  // counts from here on

    WalkTo(Object("Level/CashDeskPile")->GetTransform().Position());
    StepSeconds(3.0f);
    // Read between the two walks, so that the later difference is the spot's price alone.
    const int balance = money->Amount();
    const int price = SpotPrice("spot_cooking_place");
    ASSERT_GE(balance, price) << "the pile pays for the spot";
    WalkTo(spot->GetTransform().Position());
    StepSeconds(8.0f);

    EXPECT_TRUE(cookingPlace->ActiveSelf());
    EXPECT_TRUE(shelfSpot->ActiveSelf());
    // The player is still on the spot after the unlock, so equality also shows that nothing beyond
    // the price is taken.
    EXPECT_EQ(money->Amount(), balance - price);
    EXPECT_EQ(statistics.MoneySpent(), price);
    EXPECT_EQ(statistics.Unlocks(), std::vector<std::string>{"cooking_place"});
}

TEST_F(MoneyPickupTest, ASpotPaidAcrossTwoVisitsKeepsThePaidPartOverARestartAndUnlocksOnce) {
    auto* money = Content::Load<Resource>("assets/economy/money.json");
    // Finds the collector on every call, so the same lambda works after the restart has rebuilt
    // the scene.
    auto paid = [] { return At<MoneyCollector>("Level/CookingPlaceSpot/Spot")->CurrentValue(); };
    int unlocks = 0;
    // The listener sits on the current scene's object and must be added again after a restart,
    // while the counter runs on across both.
    auto countUnlocks = [&] {
        At<UnlockableObject>("Level/CookingPlace")
            ->OnUnlocked_Runtime.AddListener(SubscriptionKey::Of(&unlocks), [&] { ++unlocks; });
    };
    countUnlocks();

    WalkTo(Object("Level/CashDeskPile")->GetTransform().Position());
    StepSeconds(3.0f);
    const int balance = money->Amount();
    WalkTo(Object("Level/CookingPlaceSpot")->GetTransform().Position());
    StepSeconds(0.6f);  // inside since a little before the centre: just past the spot's one-second delay
    WalkTo(Object("Level/CookingPlaceSpot")->GetTransform().Position() + Vector3{0, 0, 4});  // off, half-way
    StepSeconds(1.0f);
    const int paidBefore = paid();
    // The paid part must lie strictly between zero and the price, or the restart would not meet a
    // half-paid spot.
    ASSERT_GT(paidBefore, 0);
    const int price = SpotPrice("spot_cooking_place");
    ASSERT_LT(paidBefore, price);
    EXPECT_EQ(money->Amount(), balance - paidBefore);

    Restart();
    countUnlocks();
    EXPECT_EQ(paid(), paidBefore) << "the paid part is kept";
    EXPECT_EQ(money->Amount(), balance - paidBefore);
    EXPECT_FALSE(Object("Level/CookingPlace")->ActiveSelf());

    WalkTo(Object("Level/CookingPlaceSpot")->GetTransform().Position());
    StepSeconds(8.0f);
    EXPECT_TRUE(Object("Level/CookingPlace")->ActiveSelf());
    // Only the remainder is charged on the second visit: with a balance of 120, a price of 100 and
    // 40 already paid, 80 drops by 60 to 20.
    EXPECT_EQ(money->Amount(), balance - price);
    EXPECT_EQ(unlocks, 1);
    // No listener is added this time; the last checks look at the restored state alone.
    Restart();
    EXPECT_TRUE(Object("Level/CookingPlace")->ActiveSelf()) << "unlocked for good";
    EXPECT_EQ(money->Amount(), balance - price) << "nothing paid again";
}

}  // namespace
}  // namespace seaside
