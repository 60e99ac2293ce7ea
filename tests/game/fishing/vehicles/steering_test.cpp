// Steering a vehicle from the joystick: inertia, drift and turning; the lean into turns and its reset.
#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "game/characters/character_controller_direction.h"
#include "game/characters/joystick_input_so.h"
#include "game/fishing/vehicles/car.h"
#include "game/fishing/vehicles/car_movement_input.h"
#include "game/fishing/vehicles/car_reseter.h"
#include "game/fishing/vehicles/car_tilter.h"
#include "support/test_world.h"

namespace seaside {
namespace {

// Wires a stick to a boat that stays inactive until Start() has set the tuning, so the components
// wake fully configured. Each test then begins with the boat moving north, along positive z.
class SteeringTest : public test::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        SceneManager::CreateScene("sea");
        boat = GameObject::Create("Boat");
        boat->SetActive(false);
        controller = boat->AddComponent<CharacterControllerDirection>();
        input = boat->AddComponent<CarMovementInput>();
        input->Configure(&stick, controller, false);
    }
    // Tuning comes before activation and the starting direction after it; the tests measure their
    // changes from that direction.
    void Start(float acceleration, float deceleration, float drift, float rotation) {
        input->SetTuning(acceleration, deceleration, drift, rotation);
        boat->SetActive(true);
        controller->SetMoveDirection({0, 0, 1});
    }

    JoystickInputSO stick;
    GameObject* boat = nullptr;
    CharacterControllerDirection* controller = nullptr;
    CarMovementInput* input = nullptr;
};

TEST_F(SteeringTest, DriftPowerSetsHowFastTheMoveDirectionFollowsTheStick) {
    const struct {
        float drift;
        float xAfterOneFrame;
    } cases[] = {{1.0f, 1.0f}, {0.1f, 0.1f}, {0.0f, 0.0f}};
    for (const auto& c : cases) {
        SetUp();
        Start(1, 1, c.drift, 0);
        stick.UpdateInput({1, 0});
        Step();
        // The direction is blended from north (0, 1) toward the stick (1, 0) by the drift power:
        // 0.1 gives x 0.1 and z 0.9 after one frame, 1 follows at once and 0 never turns.
        EXPECT_NEAR(controller->MoveDirection().x, c.xAfterOneFrame, 1e-5f) << c.drift;
        EXPECT_NEAR(controller->MoveDirection().z, 1 - c.xAfterOneFrame, 1e-5f) << c.drift;
        TearDown();
    }
}

TEST_F(SteeringTest, IntensityRisesByTheAccelerationAndFadesByTheDecelerationPerFrame) {
    Start(0.5f, 0.25f, 1, 0);
    stick.UpdateInput({0, 1});
    Step();
    // Each frame covers the acceleration's share of what is left to full intensity: 0 + 0.5 * 1 =
    // 0.5, then 0.5 + 0.5 * 0.5 = 0.75.
    EXPECT_NEAR(controller->MoveIntensity(), 0.5f, 1e-5f);
    Step();
    EXPECT_NEAR(controller->MoveIntensity(), 0.75f, 1e-5f);

    stick.UpdateInput({0, 0});
    Step();
    // A deceleration of 0.25 keeps three quarters per frame, so 0.75 becomes 0.5625; sixty more
    // frames leave about 2e-8, below the limit checked next.
    EXPECT_NEAR(controller->MoveIntensity(), 0.75f * 0.75f, 1e-5f);  // slows over frames, no sudden stop
    Step(60);
    EXPECT_LT(controller->MoveIntensity(), 1e-6f);
}

TEST_F(SteeringTest, TheBoatTurnsTowardTheStickByRotationSpeedTimesIntensity) {
    // An acceleration of 1 reaches full intensity in the first frame, so the rotation speed of 0.5
    // alone decides the share of the 90 degrees covered.
    Start(1, 1, 1, 0.5f);
    stick.UpdateInput({1, 0});
    Step();  // intensity 1: half the way from north to east
    EXPECT_NEAR(boat->GetTransform().EulerAngles().y, 45.0f, 0.1f);
}

TEST_F(SteeringTest, NothingIsSteeredWhileTheControllerIsDisabled) {
    Start(1, 1, 1, 1);
    // With every tuning value at 1, a single steered frame would show at full strength, so
    // unchanged values prove that none took place.
    controller->SetEnabled(false);
    stick.UpdateInput({1, 0});
    Step(3);
    EXPECT_EQ(controller->MoveIntensity(), 0.0f);
    EXPECT_EQ(controller->MoveDirection(), Vector3(0, 0, 1));
}

// Leans a child model rather than the boat itself. The curve maps its input from 0 to 1 onto 0 to
// 20 degrees, which makes 20 the largest lean.
class TiltTest : public test::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        SceneManager::CreateScene("sea");
        GameObject* boat = GameObject::Create("Boat");
        boat->SetActive(false);
        car = boat->AddComponent<Car>();
        model = &GameObject::Create("Model", &boat->GetTransform())->GetTransform();
        tilter = boat->AddComponent<CarTilter>();
        tilter->Configure(car, model, &stick, AnimationCurve::Linear(0, 0, 1, 20));
        reseter = boat->AddComponent<CarReseter>();
        boat->SetActive(true);
        Step();
    }
    // Returns the lean with its sign: an Euler angle of 358 degrees reads as -2, so left and right
    // can be told apart.
    float Lean() const { return Math::DeltaAngle(0, model->LocalEulerAngles().z); }

    JoystickInputSO stick;
    Car* car = nullptr;
    Transform* model = nullptr;
    CarTilter* tilter = nullptr;
    CarReseter* reseter = nullptr;
};

TEST_F(TiltTest, LeansATenthOfTheWayTowardTheClampedAngleEachFrame) {
    stick.UpdateInput({1, 0});  // 90° to the right, clamped to the curve's 20°
    Step();
    // Each frame closes a tenth of the gap: 0 + 0.1 * 20 = 2, then 2 + 0.1 * 18 = 3.8. With the
    // stick released the target is 0, and 3.8 * 0.9 = 3.42.
    EXPECT_NEAR(Lean(), 2.0f, 1e-3f);
    Step();
    EXPECT_NEAR(Lean(), 3.8f, 1e-3f);

    stick.UpdateInput({0, 0});  // no direction: back toward upright
    Step();
    EXPECT_NEAR(Lean(), 3.42f, 1e-3f);
}

TEST_F(TiltTest, FollowsTheDriverAndTheReseter) {
    // The events are invoked directly, so no driver object is needed. Without a driver the tilter
    // ignores the stick, even over several frames.
    car->OnDriverExit.Invoke();
    stick.UpdateInput({-1, 0});
    Step(3);
    EXPECT_EQ(Lean(), 0.0f);

    car->OnDriverEnter.Invoke();
    Step(3);
    EXPECT_LT(Lean(), -1.0f);

    // No frame is stepped here: the reset has to stop the tilter and put the model upright within
    // the call, although the stick is still held to the left.
    reseter->ResetCarInput();
    EXPECT_FALSE(tilter->IsActive());
    EXPECT_EQ(Lean(), 0.0f);
    reseter->RevertCarInput();
    EXPECT_TRUE(tilter->IsActive());
}

}  // namespace
}  // namespace seaside
