// A restart of the real level: balances, unlocks, the experience level and bought upgrades are saved
// and come back after the game reloads its start scene, and after a fresh launch, with no purchase
// or level-up replayed.
#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "game/economy/int_stat_upgrade_system.h"
#include "game/framework/resource.h"
#include "game/economy/unlockable_manager.h"
#include "game/economy/xp_manager.h"
#include "game/persistence/save_test_world.h"

namespace seaside {
namespace {

// A temporary data directory (game/persistence/save_test_world.h) and the real content.
class LevelRestartTest : public test::SaveWorldTest {
protected:
    void SetUp() override {
        SaveWorldTest::SetUp();
        std::vector<ContentError> errors;
        ASSERT_TRUE(Content::Open(Content::DefaultDirectory(), errors)) << ContentErrors::Join(errors);
    }
    void TearDown() override {
        SaveWorldTest::TearDown();
        Content::Close();
    }

    // The start scene hands over to the gameplay scene within its first frame.
    void StartGame() {
        ASSERT_TRUE(SceneManager::LoadScene(0));
        Step(2);
        ASSERT_EQ(SceneManager::ActiveScene()->Name(), "gameplay");
    }

    // As the game's own reload does it: the persistent parent goes and the start scene is built anew.
    void ReloadStartScene() {
        SaveManager::ForceSave();
        DestroyImmediate(SceneManager::PersistentScene().Find("Persistent"));
        StartGame();
    }

    Resource& Money() { return *Content::Load<Resource>("assets/economy/money.json"); }
    Resource& Xp() { return *Content::Load<Resource>("assets/economy/xp.json"); }
    IntStatUpgradeSystem::StatUpgradeData& CarryCapacity() {
        return Content::Load<IntStatUpgradeSystem>("assets/economy/int_stat_upgrades.json")->Upgrades().at(0);
    }
};

TEST_F(LevelRestartTest, EveryValueStateAndLevelComesBack) {
    StartGame();
    const std::string locked = "fishing_area_2";
    ASSERT_FALSE(UnlockableManager::Instance()->IsObjectUnlocked(locked));
    Money().SetAmount(1000);
    CarryCapacity().GetUpgradeAgent().Upgrade();  // pays its price from the balance
    const int moneyAfterPurchase = Money().Amount();
    const int capacityAfterPurchase = CarryCapacity().Stat()->Value();
    ASSERT_LT(moneyAfterPurchase, 1000);
    Xp().SetAmount(300);  // two levels up at once
    const int level = XPManager::Instance()->CurrentLevelIndex();
    ASSERT_GE(level, 2);
    UnlockableManager::Instance()->UnlockObject("lighthouse");
    ASSERT_TRUE(UnlockableManager::Instance()->IsObjectUnlocked(locked)) << "the level unlocked it";

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "after a reload of the start scene" : "after a fresh launch");
        if (round == 0) {
            ReloadStartScene();
        } else {
            SaveManager::ForceSave();
            Relaunch();
            Content::Close();  // a new process: assets start from their authored values
            std::vector<ContentError> errors;
            ASSERT_TRUE(Content::Open(Content::DefaultDirectory(), errors));
            StartGame();
        }
        EXPECT_EQ(Money().Amount(), moneyAfterPurchase) << "no purchase is paid again";
        EXPECT_EQ(CarryCapacity().CurrentUpgradeIndex(), 1);
        EXPECT_EQ(CarryCapacity().Stat()->Value(), capacityAfterPurchase);
        EXPECT_EQ(Xp().Amount(), 300);
        EXPECT_EQ(XPManager::Instance()->CurrentLevelIndex(), level) << "no level is reached again";
        EXPECT_TRUE(UnlockableManager::Instance()->IsObjectUnlocked(locked));
        EXPECT_TRUE(UnlockableManager::Instance()->IsObjectUnlocked("lighthouse"));
    }
}

}  // namespace
}  // namespace seaside
