// A fishing trip on the real level through the joystick: out to the first fishing area, the gun
// fills the boat until it is full and then stops, back to the stop, and the catch goes ashore.
#include <gtest/gtest.h>

#include "boat_level_world.h"
#include "game/fishing/fish_stacks.h"
#include "game/fishing/gun.h"

namespace seaside {
namespace {

using BoatCatchTest = test::BoatLevelTest;

TEST_F(BoatCatchTest, AFullBoatStopsTheGunAndItsCatchIsUnloadedAtTheCoast) {
    auto* gun = At<Gun>("Level/BoatDock/Boat/Gun");
    auto* hold = At<FishStack_Multi>("Level/BoatDock/Boat/Hull/Stack");
    auto* coast = At<FishStack_Multi>("Level/Coast/Stack");
    ASSERT_TRUE(gun && hold && coast);
    Board();

    // To the first fishing area, centred at (-14, 42).
    ASSERT_TRUE(SteerUntil({0, 1}, 10, [&] { return BoatAt().z > 40; }));
    ASSERT_TRUE(SteerUntil({-1, 0}, 10, [&] { return BoatAt().x < -11; }));
    // Circle slowly over the area: fish shy away from a boat that waits.
    const Vector2 legs[] = {{0, 0.6f}, {0.6f, 0}, {0, -0.6f}, {-0.6f, 0}};
    const auto full = [&] { return hold->ObjectCount() >= hold->Capacity(); };
    // The area restocks only while no boat is on its water: after a round, out to the east and back.
    for (int round = 0; round < 4 && !full(); ++round) {
        for (int leg = 0; leg < 16 && !full(); ++leg) SteerUntil(legs[leg % 4], 1.5f, full);
        if (full()) break;
        SteerUntil({1, 0}, 10, [&] { return BoatAt().x > 2; });
        SteerUntil({-1, 0}, 10, [&] { return BoatAt().x < -11; });
    }
    ASSERT_TRUE(full()) << hold->ObjectCount() << " aboard";
    Step(2);
    EXPECT_FALSE(gun->Enabled());
    StepSeconds(5);  // full: nothing more is caught but what was already on its way
    const int caught = hold->ObjectCount();
    EXPECT_LE(caught, hold->Capacity() + gun->NetCapacity());
    EXPECT_FALSE(gun->Enabled());

    // Home: east to the pier's line, then south until the stop lets the player out.
    ASSERT_TRUE(SteerUntil({1, 0}, 10, [&] { return BoatAt().x > -0.5f; }));
    ASSERT_TRUE(SteerUntil({0, -1}, 15, [&] { return !boat->HasDriverAboard(); }));
    MoveStick({0, 0});
    StepSeconds(caught * 0.15f + 1.5f);  // one fish per drop interval, then the last flight
    EXPECT_EQ(hold->ObjectCount(), 0);
    EXPECT_EQ(coast->ObjectCount(), caught);
    EXPECT_TRUE(gun->Enabled());  // room again
}

}  // namespace
}  // namespace seaside
