// The storehouse door on the real level, walked through by the player with the stick: the leaf
// swings to the side away from the player, whichever way the player comes, and turns back shut two
// seconds after the doorway has emptied; caught swinging shut, it opens as far as from shut.
#include <gtest/gtest.h>

#include "game/presentation/trigger_counter.h"
#include "game/presentation/world/door_controller.h"
#include "tests/scenarios/props_level_input.h"

namespace seaside {
namespace {

class PropsDoorTest : public test::PropsLevelTest {
protected:
    void SetUp() override {
        PropsLevelTest::SetUp();
        if (HasFatalFailure()) return;
        door = At<DoorController>("Level/StorehouseDoor");
        doorway = At<TriggerCounter>("Level/StorehouseDoor/Doorway");
        leaf = Object("Level/StorehouseDoor/Hinge/Leaf");
        ASSERT_TRUE(door && doorway && leaf);
        doorAt = door->GetTransform().Position();
    }

    // How far the leaf's middle stands north (+) or south (−) of the closed doorway.
    float LeafSwing() const { return leaf->GetTransform().Position().z - doorAt.z; }

    // Walks along x = the door's until the doorway reports the player, and on until it reports
    // them gone; the stick is let go on the far side.
    void WalkThrough(float toZ) {
        const Vector3 target{doorAt.x, 0, toZ};
        ASSERT_TRUE(WalkTo(target, 0.3f, [&] { return doorway->Count() > 0; })) << "into the doorway";
        ASSERT_TRUE(door->IsOpen());
        ASSERT_TRUE(WalkTo(target, 0.3f, [&] { return doorway->Count() == 0; })) << "out of the doorway";
    }

    DoorController* door = nullptr;
    TriggerCounter* doorway = nullptr;
    GameObject* leaf = nullptr;
    Vector3 doorAt{0, 0, 0};
};

TEST_F(PropsDoorTest, OpensAwayFromThePlayerEitherWayAndClosesTwoSecondsAfterTheyLeft) {
    EXPECT_FALSE(door->IsOpen());
    EXPECT_NEAR(LeafSwing(), 0.0f, 1e-3f);
    struct Pass {
        const char* name;
        float fromZ, toZ;
        float swingSign;  // the side the leaf must swing to: away from where the player comes
    };
    const float z = doorAt.z;
    const Pass passes[] = {
        {"from the north", z + 5, z - 4, -1},
        {"from the south", z - 4, z + 5, +1},
    };
    // Past the barrels, to the doorway's north.
    ASSERT_TRUE(WalkTo({doorAt.x + 2, 0, z + 5}, 0.5f));
    for (const Pass& pass : passes) {
        SCOPED_TRACE(pass.name);
        ASSERT_TRUE(WalkTo({doorAt.x, 0, pass.fromZ}, 0.3f));
        ASSERT_FALSE(door->IsOpen());

        WalkThrough(pass.toZ);
        EXPECT_GT(LeafSwing() * pass.swingSign, 0.9f) << "swung open, away from the player";
        EXPECT_TRUE(door->IsOpen());
        StepSeconds(1.8f);
        EXPECT_TRUE(door->IsOpen()) << "still open within the delay";
        StepSeconds(0.3f);
        EXPECT_FALSE(door->IsOpen()) << "closing two seconds after the doorway emptied";
        StepSeconds(0.6f);
        EXPECT_NEAR(LeafSwing(), 0.0f, 1e-3f) << "shut again";
    }
}

TEST_F(PropsDoorTest, TurningBackWithinTheDelayKeepsItOpen) {
    ASSERT_TRUE(WalkTo({doorAt.x + 2, 0, doorAt.z + 5}, 0.5f));
    ASSERT_TRUE(WalkTo({doorAt.x, 0, doorAt.z + 5}, 0.3f));
    WalkThrough(doorAt.z - 4);
    StepSeconds(1.0f);

    WalkThrough(doorAt.z + 5);  // back through from the south while it still stands open
    EXPECT_LT(LeafSwing(), -0.9f) << "a walker into an open door changes nothing";
    StepSeconds(1.8f);
    EXPECT_TRUE(door->IsOpen()) << "the countdown started again when the doorway emptied";
    StepSeconds(0.3f);
    EXPECT_FALSE(door->IsOpen());
}

// Caught swinging shut, the door opens as far as a shut door does: walked through from the other side
// it swings the other way, from the same side again it goes no further than the whole angle.
TEST_F(PropsDoorTest, CaughtSwingingShutItOpensAsFarAsFromShut) {
    const float z = doorAt.z;
    ASSERT_TRUE(WalkTo({doorAt.x + 2, 0, z + 5}, 0.5f));
    ASSERT_TRUE(WalkTo({doorAt.x, 0, z + 5}, 0.3f));
    WalkThrough(z - 4);
    StepSeconds(1.0f);
    const float wholeSwing = -LeafSwing();  // swung south, away from the player coming from the north
    ASSERT_GT(wholeSwing, 0.9f);

    // Waits just south of the doorway until the leaf is half-way shut, then walks north through it.
    const auto catchItShuttingFromTheSouth = [&] {
        ASSERT_TRUE(WalkTo({doorAt.x, 0, z - 2.5f}, 0.3f));
        ASSERT_EQ(doorway->Count(), 0) << "waiting outside the doorway";
        for (int frame = 0; frame < 300 && door->IsOpen(); ++frame) Step();
        ASSERT_FALSE(door->IsOpen()) << "closing";
        StepSeconds(0.2f);
        ASSERT_GT(std::abs(LeafSwing()), 0.2f) << "not yet shut";
        ASSERT_LT(std::abs(LeafSwing()), wholeSwing - 0.2f) << "on its way shut";
        WalkThrough(z + 5);
        StepSeconds(0.6f);
    };
    {
        SCOPED_TRACE("from the other side");
        catchItShuttingFromTheSouth();
        EXPECT_NEAR(LeafSwing(), wholeSwing, 0.02f);
    }
    {
        SCOPED_TRACE("from the same side");
        WalkThrough(z - 4);  // back south while it stands open: nothing changes
        catchItShuttingFromTheSouth();
        EXPECT_NEAR(LeafSwing(), wholeSwing, 0.02f);
    }
}

}  // namespace
}  // namespace seaside
