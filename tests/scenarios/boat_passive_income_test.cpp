// The passive-income spot on the real level: its fisherman fills the spot's stack with the first
// area's kind, and the player who walks onto the spot (through the joystick) is handed fish.
#include <gtest/gtest.h>

#include "boat_level_world.h"
#include "game/fishing/fish_stacks.h"
#include "game/fishing/passive_income/passive_income.h"

namespace seaside {
namespace {

using BoatPassiveIncomeTest = test::BoatLevelTest;

TEST_F(BoatPassiveIncomeTest, TheSpotCatchesTheOpenKindAndHandsItToThePlayerStandingThere) {
    auto* spot = At<PassiveIncome>("Level/PassiveIncomeSpot");
    auto* carried = At<FishStack>("Player/Carry");
    ASSERT_TRUE(spot && carried);
    StepSeconds(8.5f);  // two catches at one every 4 s
    EXPECT_EQ(spot->Stack()->ObjectCount(), 2);
    for (const Ref<FishObject>& fish : spot->Stack()->GetObjectList())
        EXPECT_EQ(fish->Type()->Name(), "Mackerel");

    const Vector3 target{-6, 0, 16};
    HoldStick(glm::normalize(Vector2{target.x - PlayerFeet().x, target.z - PlayerFeet().z}));
    ASSERT_TRUE(SteerUntil(glm::normalize(Vector2{target.x - PlayerFeet().x, target.z - PlayerFeet().z}), 8,
                           [&] { return Math::Distance(PlayerFeet(), target) < 0.5f; }));
    MoveStick({0, 0});
    StepSeconds(1.5f);
    EXPECT_GE(carried->ObjectCount(), 2);
    EXPECT_LE(spot->Stack()->ObjectCount(), 1);
}

}  // namespace
}  // namespace seaside
