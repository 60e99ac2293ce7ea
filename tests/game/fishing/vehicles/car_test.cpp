// The vehicle and its driver: boarding, leaving at a stop, and the releases that must be refused.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "vehicle_world.h"

namespace seaside {
namespace {

using Strings = std::vector<std::string>;

// The car starts at z 10, clear of the stop at the origin, so it is at a stop only after a test
// drives it there. Car and driver events share one list, which lets the tests check their order
// across both objects.
class CarTest : public test::VehicleWorldTest {};

TEST_F(CarTest, ReceivingADriverSeatsItAndHandsTheSteeringToTheCar) {
    car->SetDriver(&driver->GetGameObject());
    // The checks that follow run before any frame is stepped: events, camera, controller and
    // boarding volume must all change within the call itself.
    car->ReceiveDriver();
    EXPECT_EQ(events, (Strings{"get in start", "car enter"}));
    EXPECT_TRUE(camera->ActiveSelf());
    EXPECT_TRUE(controller->Enabled());
    EXPECT_FALSE(getIn->ActiveSelf());
    EXPECT_TRUE(driver->IsGettingIn());

    // The extra 0.1 s carries the animation past its end, so the finish event has fired and the
    // driver rests on the seat with no local offset.
    StepSeconds(GetInSeconds + 0.1f);
    EXPECT_EQ(events.back(), "get in finish");
    EXPECT_EQ(driver->GetTransform().Parent(), jumpPoint);
    EXPECT_NEAR(glm::length(driver->GetTransform().LocalPosition()), 0.0f, 1e-4f);
    EXPECT_NEAR(driver->GetTransform().LocalScale().x, 0.5f, 1e-4f);
    EXPECT_EQ(car->CurrentDriver(), driver);
}

TEST_F(CarTest, ReleasingAtAStopAlignsTheCarAndLandsTheDriverOnTheJumpOutPoint) {
    Board();
    // Half a metre off centre is still inside the 2 m box, and it leaves the release a real offset
    // to correct.
    DriveTo({0.5f, 0, 0.5f});
    ASSERT_EQ(car->CurrentStop(), stop);
    // Boarding has filled the list; clearing it leaves just the release to compare.
    events.clear();

    car->ReleaseDriver();
    EXPECT_EQ(events, (Strings{"get out start", "car exit"}));
    EXPECT_FALSE(camera->ActiveSelf());
    EXPECT_FALSE(controller->Enabled());
    EXPECT_TRUE(getIn->ActiveSelf());
    // The car gives up its driver at once, although the get-out animation still has half a second
    // to run.
    EXPECT_EQ(car->CurrentDriver(), nullptr);

    StepSeconds(GetOutSeconds + 0.1f);
    EXPECT_EQ(events.back(), "get out finish");
    EXPECT_EQ(driver->GetTransform().Parent(), nullptr);
    // The landing point belongs to the stop, 3 m south of it, so it does not depend on where the
    // car stood. The car itself ends on the align point, turned by 90 degrees.
    EXPECT_NEAR(Math::Distance(driver->GetTransform().Position(), {0, 0, -3}), 0.0f, 1e-3f);
    EXPECT_NEAR(driver->GetTransform().LocalScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(Math::Distance(car->GetTransform().Position(), {0, 0, 0}), 0.0f, 1e-3f);
    EXPECT_NEAR(Math::DeltaAngle(car->GetTransform().EulerAngles().y, 90), 0.0f, 0.1f);
}

TEST_F(CarTest, ReleasingWithoutADriverDoesNothing) {
    // The car is put at a stop so that the missing driver is the one reason left for nothing to
    // happen.
    DriveTo({0, 0, 0});
    car->ReleaseDriver();
    Step(30);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(getIn->ActiveSelf());
}

TEST_F(CarTest, ReleasingAwayFromEveryStopIsRefusedAndTheDriverStaysAboard) {
    Board();
    LogCapture log;
    // Boarding happened at z 10, away from the stop. The refusal must leave driver, seat and
    // steering as they were, so that a later release can still work.
    car->ReleaseDriver();
    Step(30);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Car is not at a stop to release its driver!"));
    EXPECT_TRUE(car->HasDriverAboard());
    EXPECT_TRUE(controller->Enabled());
    EXPECT_EQ(driver->GetTransform().Parent(), jumpPoint);

    DriveTo({0, 0, 0});  // reaching a stop later still lets the driver out
    car->ReleaseDriver();
    StepSeconds(GetOutSeconds + 0.1f);
    EXPECT_EQ(driver->GetTransform().Parent(), nullptr);
}

TEST_F(CarTest, LeavingAStopForgetsIt) {
    Board();
    DriveTo({0, 0, 0});
    ASSERT_EQ(car->CurrentStop(), stop);
    DriveTo({0, 0, 20});
    EXPECT_EQ(car->CurrentStop(), nullptr);

    LogCapture log;
    car->ReleaseDriver();
    Step(30);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Car is not at a stop to release its driver!"));
    EXPECT_NEAR(car->GetTransform().Position().z, 20.0f, 1e-4f);  // not dragged back to the old stop
}

TEST_F(CarTest, ReleasingWhileTheDriverGetsInIsRefused) {
    // Being at a stop already rules out the other refusal, so the error can only concern the
    // driver getting in.
    DriveTo({0, 0, 0});
    car->SetDriver(&driver->GetGameObject());
    car->ReceiveDriver();
    LogCapture log;
    car->ReleaseDriver();
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "Car cannot release its driver while the driver is getting in!"));
    // The refused release must not disturb the running animation: the driver still ends up seated.
    StepSeconds(GetInSeconds + 0.1f);
    EXPECT_EQ(driver->GetTransform().Parent(), jumpPoint);
    EXPECT_TRUE(car->HasDriverAboard());

    car->ReleaseDriver();  // seated now: the release goes through
    StepSeconds(GetOutSeconds + 0.1f);
    EXPECT_EQ(driver->GetTransform().Parent(), nullptr);
}

TEST_F(CarTest, GettingOutDuringTheGetInEndsTheGetInAnimation) {
    DriveTo({0, 0, 0});
    car->SetDriver(&driver->GetGameObject());
    car->ReceiveDriver();
    Step(5);
    // Called on the driver directly, since the car would refuse to release someone who is still
    // getting in.
    driver->GetOutCar();
    EXPECT_FALSE(driver->IsGettingIn());
    // Waiting for both durations gives a get-in that was not ended enough time to report its
    // finish, which the count of 0 would then expose.
    StepSeconds(GetInSeconds + GetOutSeconds);
    EXPECT_EQ(std::count(events.begin(), events.end(), "get in finish"), 0);
    EXPECT_EQ(events.back(), "get out finish");
    EXPECT_NEAR(Math::Distance(driver->GetTransform().Position(), {0, 0, -3}), 0.0f, 1e-3f);
}

TEST_F(CarTest, TheDriverAboardStaysWhenTheBoardingVolumeReportsItsExit) {
    Board();
    // Both ways of clearing the driver are tried, and neither may remove one who is aboard.
    car->UnsetDriver();  // the hidden boarding volume's exit
    car->SetDriver(nullptr);
    EXPECT_EQ(car->CurrentDriver(), driver);
    EXPECT_TRUE(car->HasDriverAboard());
}

TEST_F(CarTest, ReceivingWithoutADriverIsRefused) {
    LogCapture log;
    car->ReceiveDriver();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Car has no driver to receive!"));
    EXPECT_TRUE(getIn->ActiveSelf());
    EXPECT_FALSE(controller->Enabled());

    car->SetDriver(&driver->GetGameObject());
    // Before boarding, in contrast, the exit does clear the driver, so the receive that follows
    // raises no events.
    car->UnsetDriver();  // walked out of the boarding volume before the progress completed
    car->ReceiveDriver();
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace seaside
