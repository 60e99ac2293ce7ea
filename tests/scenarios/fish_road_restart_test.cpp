// A session on the real level, then a restart: after a fishing trip, the cooking place paid for at
// its spot and a new boat bought through the upgrade place's menu, the game saves and starts again
// (its start scene reloaded, then a fresh launch); the boat's level, the unlocked station and the
// money are as they were. The money for the purchases is a balance set on the money resource.
#include <gtest/gtest.h>

#include "fish_road_level_world.h"
#include "game/economy/boat_stat_upgrade_system.h"
#include "game/economy/unlockable_manager.h"
#include "game/persistence/save_manager.h"
#include "game/stations/cooking_place.h"

namespace seaside {
namespace {

using FishRoadRestartTest = test::FishRoadLevelTest;

TEST_F(FishRoadRestartTest, TheBoatsLevelTheUnlockedStationAndTheMoneyComeBack) {
    Money().SetAmount(1000);
    Board();
    SailToTheFirstArea();
    EXPECT_TRUE(FishUntil(
        4, [&] { return hold->ObjectCount() >= 3; }, [] {}));
    SailHomeAndUnload();
    WalkTo(PositionOf("Level/CookingPlaceSpot"));
    StepSeconds(4);
    ASSERT_TRUE(At<CookingPlace>("Level/CookingPlace")->GetGameObject().ActiveInHierarchy());
    WalkTo(PositionOf("Level/ShelfFriedFishSpot"));  // the upgrade place opens with the first shelf
    StepSeconds(4);
    ASSERT_TRUE(BuyAtTheUpgradePlace("Boat"));
    auto* boatStat = Content::Load<BoatStatAsset>("assets/economy/stats/boat.json");
    ASSERT_NE(boatStat, nullptr);
    ASSERT_EQ(boatStat->Level(), 2);
    const int capacity = hold->Capacity();
    EXPECT_GT(capacity, 10) << "the new boat holds more";
    const int money = Money().Amount();
    const int boatPrice = Content::Load<BoatStatUpgradeSystem>("assets/economy/boat_stat_upgrades.json")
                              ->Upgrades().at(0).UpgradeList()[1].Price().Amount();
    EXPECT_EQ(money, 1000 - SpotPrice("spot_cooking_place") - SpotPrice("spot_shelf_fried_fish") - boatPrice);

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "after a reload of the start scene" : "after a fresh launch");
        SaveManager::ForceSave();
        if (round == 0) {
            DestroyImmediate(SceneManager::PersistentScene().Find("Persistent"));
        } else {
            Relaunch();
            Content::Close();  // a new process: assets start from their authored values
            std::vector<ContentError> errors;
            ASSERT_TRUE(Content::Open(Content::DefaultDirectory(), errors));
        }
        EnterGameplay();
        FindBoatParts();
        StepSeconds(1);
        EXPECT_EQ(Content::Load<BoatStatAsset>("assets/economy/stats/boat.json")->Level(), 2);
        EXPECT_EQ(hold->Capacity(), capacity);
        EXPECT_TRUE(SceneManager::ActiveScene()->Find("Level/BoatDock/Boat/Hull/Model2")->ActiveSelf());
        EXPECT_TRUE(UnlockableManager::Instance()->IsObjectUnlocked("spot_cooking_place"));
        EXPECT_TRUE(At<CookingPlace>("Level/CookingPlace")->GetGameObject().ActiveInHierarchy());
        EXPECT_EQ(Money().Amount(), money);
    }
}

class FishOnStacksRestartTest : public test::FishRoadLevelTest {
protected:
    static int CountOnStack(const std::string& path) {
        const auto* stack = At<ObjectStackBase<FishObject>>(path);
        return stack ? stack->ObjectCount() : -1;
    }
    // A quit is a fresh launch of the app: a new process reads the save and the content anew.
    void QuitAndLaunchAgain() {
        SaveManager::ForceSave();
        Relaunch();
        Content::Close();
        StartLevel();
        player = At<CharacterControllerDirection>("Player");
        walker = At<CharacterControllerDestination>("Walker");
        joystick = At<Joystick>("HUD/Joystick");
        FindBoatParts();
    }
};

// Nothing caught is lost at a quit: the catch of a boat still at sea lands on the coast at the next
// launch (nobody is aboard then), and fish taken from the coast onto the player's back are still
// there, of their kind, after another quit.
TEST_F(FishOnStacksRestartTest, FishOnTheStacksComeBackAfterAQuit) {
    Board();
    SailToTheFirstArea();
    ASSERT_TRUE(FishUntil(
        4, [&] { return hold->ObjectCount() >= 3; }, [] {}));
    const int caught = hold->ObjectCount();
    ASSERT_NE(hold->ObjectAt(0)->Type(), nullptr);
    const std::string kind = hold->ObjectAt(0)->Type()->ContentPath();

    QuitAndLaunchAgain();
    StepSeconds(1);
    EXPECT_EQ(hold->ObjectCount(), 0);
    ASSERT_EQ(coast->ObjectCount(), caught) << "the catch at sea was unloaded onto the coast";
    EXPECT_EQ(coast->ObjectAt(0)->Type()->ContentPath(), kind);

    WalkTo(PositionOf("Level/Coast"));
    StepSeconds(2);
    const int carried = CountOnStack("Player/Carry");
    ASSERT_GT(carried, 0) << "the player took fish from the coast";
    const int left = coast->ObjectCount();
    EXPECT_EQ(carried + left, caught);

    QuitAndLaunchAgain();
    StepSeconds(0.5f);
    EXPECT_EQ(CountOnStack("Player/Carry"), carried);
    EXPECT_EQ(coast->ObjectCount() + CountOnStack("Player/Carry"), caught) << "none lost, none made";
    const auto* back = At<ObjectStackBase<FishObject>>("Player/Carry");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->ObjectAt(0)->Type()->ContentPath(), kind);
    EXPECT_EQ(back->ObjectAt(0)->GetTransform().Parent(), &back->GetTransform()) << "carried on the back";
}

}  // namespace
}  // namespace seaside
