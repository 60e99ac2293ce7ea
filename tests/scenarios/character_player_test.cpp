// The player on the real level, steered only through touches on the joystick: speed by push, the
// camera's yaw, walls, falling, and the walk animation.
#include <gtest/gtest.h>

#include "engine/camera/camera_brain.h"
#include "game/characters/character_step_observer.h"
#include "game/characters/character_level_world.h"

namespace seaside {
namespace {

using CharacterPlayerTest = test::CharacterLevelTest;

TEST_F(CharacterPlayerTest, HalfPushWalksAtHalfSpeedAwayFromTheCamera) {
    HoldStick({0, 0.5f});
    Step();  // the controller moves with what the stick gave in the frame before
    const Vector3 start = PlayerFeet();
    Step(60);
    const Vector3 moved = PlayerFeet() - start;
    EXPECT_NEAR(moved.z, 0.5f * 5.0f, 0.05f);  // one second at half the base speed of 5
    EXPECT_NEAR(moved.x, 0.0f, 1e-3f);
    EXPECT_NEAR(moved.y, 0.0f, 1e-3f);
    EXPECT_NEAR(player->GetTransform().Forward().z, 1.0f, 1e-4f);  // turned where it walks
}

TEST_F(CharacterPlayerTest, WithTheCameraYawedTheStickWalksAlongTheCamerasForward) {
    At<CameraBrain>("MainCamera")->SetEnabled(false);  // the camera stays where it is put
    Camera::Main()->GetTransform().SetEulerAngles({50, 90, 0});
    HoldStick({0, 1});
    Step();
    const Vector3 start = PlayerFeet();
    Step(30);
    const Vector3 moved = PlayerFeet() - start;
    EXPECT_NEAR(moved.x, 2.5f, 0.05f);  // half a second at 5 units/s along +x
    EXPECT_NEAR(moved.z, 0.0f, 1e-3f);
}

TEST_F(CharacterPlayerTest, StopsAtTheSouthWall) {
    HoldStick({0, -1});
    StepSeconds(4.0f);
    const float radius = player->Body()->Radius();
    EXPECT_NEAR(PlayerFeet().z, -20.0f + radius, 0.05f);  // the wall's inner face is at z = -20
    const Vector3 pressed = PlayerFeet();
    Step(30);
    EXPECT_NEAR(glm::length(PlayerFeet() - pressed), 0.0f, 1e-3f);
}

TEST_F(CharacterPlayerTest, FallsOnlyWhileSteered) {
    player->GetTransform().SetPosition({0, 6, -8});  // feet 5 above the ground
    Step(30);
    EXPECT_NEAR(PlayerFeet().y, 5.0f, 1e-4f);
    HoldStick({0.3f, 0});
    Step();
    EXPECT_NEAR(PlayerFeet().y, 0.0f, 0.05f);  // one frame's drop, stopped by the ground
    EXPECT_TRUE(player->Body()->IsGrounded());
    Step(30);
    EXPECT_NEAR(PlayerFeet().y, 0.0f, 0.05f);
}

TEST_F(CharacterPlayerTest, WalkRaisesStepsAndTheSpeedParameterReadsZeroInTheFrameThePlayerStops) {
    auto* steps = At<CharacterStepObserver>("Player/Model");
    Animator* animator = At<Animator>("Player/Model");
    ASSERT_NE(steps, nullptr);
    ASSERT_NE(animator, nullptr);
    int left = 0, right = 0;
    steps->OnLeftStep.Subscribe(SubscriptionKey::Of(&left), [&] { ++left; });
    steps->OnRightStep.Subscribe(SubscriptionKey::Of(&right), [&] { ++right; });

    HoldStick({1, 0});
    StepSeconds(1.7f);  // two walk cycles of 0.8 s
    EXPECT_EQ(animator->CurrentStateName(0), "Walk");
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 5.0f);
    EXPECT_EQ(left, 2);
    EXPECT_EQ(right, 2);

    ReleaseStick();
    Vector3 last = PlayerFeet();
    for (int frame = 0; frame < 5; ++frame) {
        Step();
        if (PlayerFeet() == last) break;
        last = PlayerFeet();
        EXPECT_GT(animator->GetFloat("Speed"), 0.0f);
    }
    ASSERT_EQ(PlayerFeet(), last) << "the player should stand within a few frames of letting go";
    EXPECT_EQ(animator->GetFloat("Speed"), 0.0f);  // in the first frame it stands
    EXPECT_EQ(player->MoveIntensity(), 0.0f);
}

}  // namespace
}  // namespace seaside
