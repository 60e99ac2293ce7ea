// The boat on the real level, through the joystick only: walk onto the boarding volume, get in,
// steer across the sea, come back to the stop and get out; the shoreline keeps each on its side.
#include <gtest/gtest.h>

#include "boat_level_world.h"

namespace seaside {
namespace {

using BoatBoardAndLeaveTest = test::BoatLevelTest;

TEST_F(BoatBoardAndLeaveTest, BoardSteerAcrossTheSeaComeBackAndGetOut) {
    const Vector3 stop = BoatAt();
    Board();
    EXPECT_TRUE(boat->HasDriverAboard());
    EXPECT_FALSE(player->GetGameObject().ActiveSelf());
    EXPECT_TRUE(boatCamera->ActiveSelf());
    EXPECT_EQ(VirtualCamera::Best(), boatCamera->GetComponent<VirtualCamera>());

    // Out to sea, then along it to the east.
    EXPECT_TRUE(SteerUntil({0, 1}, 10, [&] { return BoatAt().z > 40; }));
    EXPECT_TRUE(SteerUntil({1, 0}, 10, [&] { return BoatAt().x > 10; }));
    EXPECT_EQ(boat->CurrentStop(), nullptr);

    // Back west, then south to the pier: the shoreline stops the boat, the stop lets the player out.
    EXPECT_TRUE(SteerUntil({-1, 0}, 10, [&] { return BoatAt().x < 0.5f; }));
    EXPECT_TRUE(SteerUntil({0, -1}, 15, [&] { return !boat->HasDriverAboard(); }));
    EXPECT_GT(BoatAt().z, 21.5f);
    MoveStick({0, 0});
    StepSeconds(1.0f);

    EXPECT_TRUE(player->GetGameObject().ActiveSelf());
    EXPECT_FALSE(seat->ActiveSelf());
    EXPECT_FALSE(boatCamera->ActiveSelf());
    EXPECT_EQ(player->GetTransform().Parent(), nullptr);
    EXPECT_NEAR(Math::Distance(BoatAt(), stop), 0.0f, 0.01f);  // aligned with the stop
    EXPECT_LT(PlayerFeet().z, 17.0f);                          // ashore, off the boarding volume
    EXPECT_FALSE(boat->HasDriverAboard());

    // Walking again, beside the boarding volume: the shoreline holds the player on land.
    EXPECT_TRUE(SteerUntil({1, 0}, 3, [&] { return PlayerFeet().x > 4; }));
    float northmost = PlayerFeet().z;
    SteerUntil({0, 1}, 3, [&] {
        northmost = std::max(northmost, PlayerFeet().z);
        return false;
    });
    EXPECT_NEAR(northmost, 20.0f - player->Body()->Radius(), 0.05f);
    EXPECT_FALSE(boat->HasDriverAboard());
}

TEST_F(BoatBoardAndLeaveTest, TheShorelineKeepsTheBoatAtSeaAwayFromTheStop) {
    Board();
    EXPECT_TRUE(SteerUntil({0, 1}, 10, [&] { return BoatAt().z > 30; }));
    EXPECT_TRUE(SteerUntil({1, 0}, 10, [&] { return BoatAt().x > 10; }));
    float southmost = BoatAt().z;
    SteerUntil({0, -1}, 8, [&] {
        southmost = std::min(southmost, BoatAt().z);
        return false;
    });
    EXPECT_NEAR(southmost, 22.0f, 0.05f);  // the shoreline's sea face at z = 21, the hull's radius 1
    EXPECT_TRUE(boat->HasDriverAboard());  // no stop here: nobody gets out onto the shore
    EXPECT_FALSE(player->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace seaside
