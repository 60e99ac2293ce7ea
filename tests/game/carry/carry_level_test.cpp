// The carry prefabs in a level: the real content with a small gameplay scene of its own
// (tests/data/content/carry) laid over it. A pile of banknotes handed to the player, and an unlock
// spot paid across two visits with a restart between them.
#include <gtest/gtest.h>

#include <filesystem>

#include "apps/seaside/run_statistics.h"
#include "engine/content/content.h"
#include "engine/tween/tweening.h"
#include "engine/ui/text.h"
#include "game/carry/money_object_picker.h"
#include "game/economy/money_source.h"
#include "game/economy/unlockable_manager.h"
#include "game/persistence/save_test_world.h"
#include "support/temp_folder.h"
#include "tests/game/carry/carry_test_world.h"

namespace seaside {
namespace {

// Runs the real content, with a small test scene laid over it, from a temporary folder, and checks
// a pile's hand-over and an unlock spot's payment across restarts. SetUp fills the folder and sets
// the effect hooks but opens nothing, so a test calls Launch first. Restart saves, closes the
// content and launches again, so the amounts checked afterwards have come back from the save. The
// player is moved by setting its position, and stepping time lets the game react.
class CarryLevelTest : public test::SaveWorldTest {
protected:
    RunStatistics statistics;  // the test's counters, from its start

    void SetUp() override {
        SaveWorldTest::SetUp();
        Tweening::KillAll();
        namespace fs = std::filesystem;
        fs::copy(Content::DefaultDirectory(), _content.Path(), fs::copy_options::recursive);
        // Copied second and with overwriting, so a test file replaces the real one of the same
        // name; Launch checks by scene name that the overlay took effect.
        fs::copy(std::string(SEASIDE_TEST_DATA_DIR) + "/content/carry", _content.Path(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        CarryPresentation::Hooks().hasEffect = [](const std::string& id) { return id == "cash_pickup"; };
        CarryPresentation::Hooks().playEffect = [this](const std::string&, const Vector3&, const std::string& text) {
            texts.push_back(text);
        };
    }
    void TearDown() override {
        Tweening::KillAll();
        // The playEffect hook captures this fixture, so it must be gone before the fixture is
        // destroyed.
        CarryPresentation::ResetHooks();
        SaveWorldTest::TearDown();
        Content::Close();
    }

    void Launch() {
        std::vector<ContentError> errors;
        ASSERT_TRUE(Content::Open(_content.Path(), errors)) << ContentErrors::Join(errors);
        ASSERT_TRUE(SceneManager::LoadScene(0));
        Step(3);
        ASSERT_EQ(SceneManager::ActiveScene()->Name(), "carry_gameplay");
    }
    // The background write is awaited before relaunching, because the next launch reads the save
    // from disk. Object pointers found before this call must be looked up again afterwards.
    void Restart() {
        SaveManager::ForceSave();
        InternalSaveHandler::WaitForBackgroundWrite();
        Tweening::KillAll();
        Content::Close();
        Relaunch();
        Launch();
    }
    static GameObject* Find(const std::string& path) { return SceneManager::ActiveScene()->Find(path); }
    static Resource& Money() { return *Find("Player")->GetComponent<MoneySource>()->GetResource(); }
    static void Walk(const Vector3& to) { Find("Player")->GetTransform().SetPosition(to); }

    std::vector<std::string> texts;

private:
    test::TempFolder _content;
};

TEST_F(CarryLevelTest, APileOfTenBanknotesArrivesAsOneBalanceChangeWithOnePlusText) {
    Launch();
    auto* pile = Find("CashDeskPile")->GetComponent<MoneyStack>();
    ASSERT_EQ(pile->ObjectCount(), 10);
    const int before = Money().Amount();
    std::vector<int> changes;
    Money().AmountChanged.Subscribe(SubscriptionKey::Of(this), [&](int amount) { changes.push_back(amount); });
    Walk({-4, 0, 0});
    StepSeconds(1.0f);
    // Listeners receive the new balance, not the difference. Banknotes paid in one by one would
    // leave ten entries here instead of one.
    EXPECT_EQ(changes, std::vector<int>{before + 100});
    EXPECT_EQ(texts, std::vector<std::string>{"+100"});
    EXPECT_EQ(pile->ObjectCount(), 0);
    EXPECT_EQ(statistics.MoneySummaryLines()[0], "money collected: 100");
}

TEST_F(CarryLevelTest, ASpotPaidAcrossTwoVisitsKeepsThePaidPartAfterARestartAndUnlocksOnce) {
    Launch();
    Money().SetAmount(1000);
    int unlocks = 0;
    UnlockableManager::Instance()->SubscribeToUnlockEvent(
        "shelf_fried_fish", UnlockableManager::Action(SubscriptionKey::Of(this), [&] { ++unlocks; }));
    Walk({4, 0, 0});
    StepSeconds(1.6f);  // half-way: the first banknotes have left the player
    Walk({0, 0, 10});
    StepSeconds(1.0f);  // what was in flight lands
    auto* spot = Find("ShelfSpot")->GetComponent<MoneyCollector>();
    const int paid = spot->CurrentValue();
    // How much was paid depends on frame timing, so only the bounds are fixed: above nothing,
    // below the price of 150. With 60 paid, the balance would be 940 and the label after the
    // restart 90.
    ASSERT_GT(paid, 0);
    ASSERT_LT(paid, 150);
    EXPECT_EQ(Money().Amount(), 1000 - paid);
    EXPECT_FALSE(Find("Shelf")->ActiveSelf());

    Restart();
    spot = Find("ShelfSpot")->GetComponent<MoneyCollector>();
    EXPECT_EQ(spot->CurrentValue(), paid);
    EXPECT_EQ(Find("ShelfSpot/Display/Remaining")->GetComponent<Text>()->GetText(), std::to_string(150 - paid));
    // Counting starts over, so the single unlock expected below belongs to the second visit.
    unlocks = 0;
    UnlockableManager::Instance()->SubscribeToUnlockEvent(
        "shelf_fried_fish", UnlockableManager::Action(SubscriptionKey::Of(this), [&] { ++unlocks; }));
    Walk({4, 0, 0});
    StepSeconds(4.0f);
    EXPECT_TRUE(spot->IsCollected());
    EXPECT_FALSE(Find("ShelfSpot")->ActiveSelf());
    EXPECT_TRUE(Find("Shelf")->ActiveSelf());
    EXPECT_EQ(unlocks, 1);
    EXPECT_EQ(Money().Amount(), 1000 - 150);

    // A bought spot stays bought: another launch neither shows it nor charges for it again.
    Restart();
    EXPECT_FALSE(Find("ShelfSpot")->ActiveSelf());
    EXPECT_TRUE(Find("Shelf")->ActiveSelf());
    EXPECT_EQ(Money().Amount(), 850);
}

}  // namespace
}  // namespace seaside
