// The player's walk: joystick → shared input → direction → body. Threshold and half push, the
// camera's yaw, walls, falling only while steered, turning speed, stopping, the binder's reset.
#include <gtest/gtest.h>

#include <cmath>

#include "game/characters/character_controller_direction.h"
#include "game/characters/directional_movement_input_provider.h"
#include "game/characters/joystick_input_binder.h"
#include "game/characters/joystick_input_so.h"
#include "character_test_world.h"

namespace seaside {
namespace {

// Follows a stick push from the shared input through the provider to the direction controller and
// its body. Most tests write the shared input with Push and read the controller or the feet after
// some frames. Tests that steer the controller by hand switch the provider off first or use a
// walker without one, because the provider writes the same direction and intensity. Camera, walls
// and a joystick are added only where a test needs them.
class DirectionControllerTest : public test::CharacterTest {
protected:
    void SetUp() override {
        CharacterTest::SetUp();
        Floor();
        player = Walker({0, 0, 0});
        GameObject* input = GameObject::Create("Input");
        provider = input->AddComponent<DirectionalMovementInputProvider>();
        provider->SetInput(&joystickInput);
        provider->SetTarget(player);
    }
    // Holds the stick for one frame, so the provider has written the controller.
    void Push(const Vector2& direction) {
        joystickInput.UpdateInput(direction);
        Step();
    }

    JoystickInputSO joystickInput;
    CharacterControllerDirection* player = nullptr;
    DirectionalMovementInputProvider* provider = nullptr;
};

TEST_F(DirectionControllerTest, StickMagnitudeBecomesIntensityFromTheThresholdOn) {
    // Stick x and y become world x and z, as there is no camera yet. The last row has length 1,
    // since 0.36 + 0.64 = 1, so its direction equals the stick itself.
    const struct {
        Vector2 stick;
        float intensity;
        Vector3 direction;
    } cases[] = {
        {{0, 0.1f}, 0.1f, {0, 0, 1}},            // exactly the threshold counts
        {{0.0999f, 0}, 0.0f, {0, 0, 0}},         // below: no input at all
        {{0, 0.5f}, 0.5f, {0, 0, 1}},            // half push: half intensity, unit direction
        {{0.6f, -0.8f}, 1.0f, {0.6f, 0, -0.8f}},  // full push
    };
    for (const auto& c : cases) {
        Push(c.stick);
        EXPECT_NEAR(player->MoveIntensity(), c.intensity, 1e-6f) << c.stick.x << "," << c.stick.y;
        EXPECT_NEAR(glm::length(player->MoveDirection() - c.direction), 0.0f, 1e-5f) << c.stick.x << "," << c.stick.y;
    }
}

TEST_F(DirectionControllerTest, HalfPushWalksAtHalfTheBaseSpeed) {
    Push({0, 0.5f});
    // Measured after the frame that Push runs, so exactly the next 60 frames count.
    const Vector3 before = Feet(player);
    Step(60);
    EXPECT_NEAR(Feet(player).z - before.z, 2.5f, 0.05f);  // 0.5 × 5 units/s for one second
    EXPECT_NEAR(Feet(player).x, 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(player->CurrentMoveSpeed(), 2.5f);
}

TEST_F(DirectionControllerTest, UpOnTheStickWalksAlongTheCamerasForwardOnTheGround) {
    MainCamera(90);
    Push({0, 1});
    // The camera also looks 50° down. Were that tilt left in, x would be only cos 50°, about 0.64;
    // a full 1 shows the forward is flattened and brought back to unit length.
    EXPECT_NEAR(player->MoveDirection().x, 1.0f, 1e-5f);  // the camera looks along +x
    EXPECT_NEAR(player->MoveDirection().z, 0.0f, 1e-5f);
    const Vector3 before = Feet(player);
    // Half a second at 5 units a second is 2.5 units, so the bound of 2 leaves some slack.
    Step(30);
    EXPECT_GT(Feet(player).x - before.x, 2.0f);
    EXPECT_NEAR(Feet(player).z, before.z, 1e-3f);

    provider->SetAccountForCameraRotation(false);
    Push({0, 1});
    EXPECT_NEAR(player->MoveDirection().z, 1.0f, 1e-5f);  // world +z without the camera
}

TEST_F(DirectionControllerTest, StopsAtAWall) {
    Solid("Wall", {0, 1, 3}, {10, 2, 1});  // its near face at z = 2.5
    Push({0, 1});
    // Two seconds would carry a free walker 10 units, far beyond the wall.
    Step(120);
    const float radius = player->Body()->Radius();
    EXPECT_NEAR(Feet(player).z, 2.5f - radius, 0.05f);
    EXPECT_NEAR(Feet(player).x, 0.0f, 1e-3f);
}

TEST_F(DirectionControllerTest, FallsOnlyWhileSteeredAndLandsOnTheFirstSolidBelow) {
    // This walker has no provider, so its direction and intensity stay as the test sets them.
    CharacterControllerDirection* flyer = Walker({5, 4, 0}, "Flyer");
    Step(10);
    EXPECT_NEAR(Feet(flyer).y, 4.0f, 1e-4f);  // not steered: hangs where it is
    flyer->SetMoveDirection({1, 0, 0});
    flyer->SetMoveIntensity(0.1f);
    // From a height of 4 an unchecked drop would end at -5.81, below the whole floor, so the body
    // must be stopped on the way and not just tested at its end point.
    Step();
    EXPECT_NEAR(Feet(flyer).y, 0.0f, 0.05f);  // one frame's drop of 9.81 stops at the floor
    EXPECT_TRUE(flyer->Body()->IsGrounded());
}

TEST_F(DirectionControllerTest, TurnsAtRotationSpeedTimesMoveSpeed) {
    // Left on, the provider would replace the direction set here with the idle shared input.
    provider->SetEnabled(false);
    player->SetMoveDirection({0, 0, -1});  // 180° away
    player->SetMoveIntensity(1.0f);        // 360°/s × 5 = 1800°/s: 30° per frame
    Step();
    const float turned = Quat::Angle(Quat::Identity, player->GetTransform().Rotation());
    EXPECT_NEAR(turned, 30.0f, 0.1f);
    // 180° at 30° a frame takes six frames and one has run. Five finish the turn and the sixth
    // shows that it does not overshoot.
    Step(6);
    EXPECT_NEAR(player->GetTransform().Forward().z, -1.0f, 1e-5f);  // arrived exactly

    player->SetMoveSpeedAffectsRotationSpeed(false);  // 360°/s: 6° per frame
    player->SetMoveDirection({0, 0, 1});
    // The turn starts from 180°, where the last one ended, so the angle is measured from there.
    Step();
    EXPECT_NEAR(Quat::Angle(Quat::Euler(0, 180, 0), player->GetTransform().Rotation()), 6.0f, 0.1f);
}

TEST_F(DirectionControllerTest, BelowTheThresholdTheBodyNeitherMovesNorTurns) {
    // Turning is switched on explicitly, so an unchanged rotation can only come from the push
    // being under the 0.1 threshold.
    player->SetUpdateRotation(true);
    Push({0.05f, 0});
    const Vector3 before = player->GetTransform().Position();
    Step(10);
    EXPECT_EQ(player->GetTransform().Position(), before);
    EXPECT_EQ(player->GetTransform().Rotation(), Quat::Identity);
}

TEST_F(DirectionControllerTest, StopperKeepsTheDirectionAndZeroesTheIntensity) {
    provider->SetEnabled(false);
    player->SetMoveDirection({1, 0, 0});
    player->SetMoveIntensity(1.0f);
    player->Stopper();
    EXPECT_EQ(player->MoveIntensity(), 0.0f);
    EXPECT_EQ(player->MoveDirection(), Vector3(1, 0, 0));
    // The height of 3 is dropped before the length is set to 1; otherwise z would come out near
    // 0.32.
    player->SetMoveDirection({0, 3, 1});
    EXPECT_EQ(player->MoveDirection(), Vector3(0, 0, 1));  // never a vertical component
}

TEST_F(DirectionControllerTest, BinderCopiesTheStickAndLeavesNothingBehindWhenSwitched) {
    GameObject* ui = GameObject::Create("Stick");
    auto* stick = ui->AddComponent<Joystick>();
    auto* binder = ui->AddComponent<JoystickInputBinder>();
    binder->SetJoystick(stick);
    binder->SetInput(&joystickInput);
    stick->SetDirection({0.3f, 0.4f});
    Step();
    EXPECT_EQ(joystickInput.Direction(), Vector2(0.3f, 0.4f));
    EXPECT_TRUE(joystickInput.HasInput());
    binder->SetEnabled(false);
    // Read without a frame in between: disabling the binder clears the shared input itself, so no
    // later reader sees the old push.
    EXPECT_EQ(joystickInput.Direction(), Vector2(0, 0));
    EXPECT_FALSE(joystickInput.HasInput());
    // Stands for a value left by another writer while the binder was off; enabling must clear it
    // too.
    joystickInput.UpdateInput({1, 0});
    binder->SetEnabled(true);
    EXPECT_EQ(joystickInput.Direction(), Vector2(0, 0));
}

}  // namespace
}  // namespace seaside
