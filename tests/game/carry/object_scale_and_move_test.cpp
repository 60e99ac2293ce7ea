// Scale-and-move animations: the flight and the scale start together; the overload with a parent
// moves the object under it first, keeping its world pose.
#include "game/carry/object_scale_and_move_animation_settings.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "support/test_world.h"

namespace seaside {
namespace {

class ObjectScaleAndMoveTest : public test::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        SceneManager::CreateScene("drivers");
        settings.TravelAnimationSettings.travelType = TravelType::Move;
        settings.TravelAnimationSettings.duration = 1.0f;
        settings.TravelAnimationSettings.rotationDuration = 1.0f;
    }
    ObjectScaleAndMoveAnimationSettings settings;  // default scale: to half size in 1 s, linearly
};

TEST_F(ObjectScaleAndMoveTest, MovesAndShrinksTogether) {
    Transform& driver = GameObject::Create("Driver")->GetTransform();
    settings.CreateAnimation(driver, {0, 0, 4}, {0, 90, 0});
    StepSeconds(0.5f);
    EXPECT_NEAR(driver.LocalScale().x, 0.75f, 0.05f) << "half-way through the scale";
    EXPECT_GT(driver.LocalPosition().z, 0.5f) << "moving meanwhile";
    StepSeconds(0.6f);
    EXPECT_NEAR(driver.LocalScale().x, 0.5f, 1e-4f);
    EXPECT_NEAR(driver.LocalPosition().z, 4.0f, 1e-4f);
}

TEST_F(ObjectScaleAndMoveTest, TheParentOverloadReparentsKeepingTheWorldPose) {
    Transform& car = GameObject::Create("Car")->GetTransform();
    car.SetPosition({10, 0, 0});
    Transform& driver = GameObject::Create("Driver")->GetTransform();
    driver.SetPosition({2, 0, 0});
    settings.CreateAnimation(&car, driver, {0, 1, 0}, {0, 0, 0});
    EXPECT_EQ(driver.Parent(), &car);
    EXPECT_NEAR(driver.Position().x, 2.0f, 1e-4f) << "no jump at the reparenting";
    StepSeconds(1.1f);
    EXPECT_NEAR(driver.Position().x, 10.0f, 1e-4f);
    EXPECT_NEAR(driver.Position().y, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace seaside
