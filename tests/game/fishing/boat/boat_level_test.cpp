// The boat in the real level: a boat upgrade bought as the upgrade menu buys it reaches speed,
// capacity and vision at once, shows the boat camera, and swaps the model inside that show.
#include <gtest/gtest.h>

#include "engine/camera/virtual_camera.h"
#include "game/characters/character_controller_direction.h"
#include "game/economy/boat_stat_upgrade_system.h"
#include "game/framework/resource.h"
#include "game/fishing/boat_vision.h"
#include "game/fishing/fish_stacks.h"
#include "game/level_test_world.h"

namespace seaside {
namespace {

using BoatLevelTest = test::RealLevelTest;

TEST_F(BoatLevelTest, ABoughtUpgradeReachesTheBoatAndPlaysTheShow) {
    const std::string boat = "Level/BoatDock/Boat";
    auto* controller = At<CharacterControllerDirection>(boat);
    auto* stack = At<FishStack_Multi>(boat + "/Hull/Stack");
    auto* vision = At<BoatVision>(boat + "/Gun");
    auto* show = At<VirtualCamera>("Level/BoatDock/BoatShowCamera");
    auto* main = At<VirtualCamera>("OverviewCamera");
    ASSERT_TRUE(controller && stack && vision && show && main);
    GameObject* rowboat = SceneManager::ActiveScene()->Find(boat + "/Hull/Model1");
    GameObject* fishingBoat = SceneManager::ActiveScene()->Find(boat + "/Hull/Model2");
    EXPECT_EQ(controller->BaseMoveSpeed(), 5.0f);
    EXPECT_EQ(stack->Capacity(), 10);
    EXPECT_EQ(vision->Radius(), 6.0f);
    EXPECT_TRUE(rowboat->ActiveSelf());
    EXPECT_FALSE(fishingBoat->ActiveSelf());

    Content::Load<Resource>("assets/economy/money.json")->SetAmount(500);
    auto* upgrades = Content::Load<BoatStatUpgradeSystem>("assets/economy/boat_stat_upgrades.json");
    upgrades->Upgrades().at(0).GetUpgradeAgent().Upgrade();
    EXPECT_EQ(controller->BaseMoveSpeed(), 7.0f);
    EXPECT_EQ(stack->Capacity(), 12);
    EXPECT_EQ(vision->Radius(), 8.0f);
    Step();
    EXPECT_EQ(VirtualCamera::Best(), show);

    StepSeconds(4.2f);  // the model swaps 4 s after the purchase, while the show still runs
    EXPECT_FALSE(rowboat->ActiveSelf());
    EXPECT_TRUE(fishingBoat->ActiveSelf());
    EXPECT_EQ(VirtualCamera::Best(), show);
    StepSeconds(2.0f);
    EXPECT_EQ(VirtualCamera::Best(), main);
}

}  // namespace
}  // namespace seaside
