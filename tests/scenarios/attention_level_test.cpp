// The attention camera and pointer on the real level, with the player on the stick: two goals are
// shown in turn while the stick is gone, then the player walks again; the pointer marks a goal with
// its arrow and the stripe from the player's feet, and the HUD marker shows a goal behind the view.
#include <gtest/gtest.h>

#include "engine/camera/camera_brain.h"
#include "game/characters/character_level_world.h"
#include "game/guidance/attention/attention_camera.h"
#include "game/guidance/attention/attention_pointer.h"

namespace seaside {
namespace {

class AttentionLevelTest : public test::CharacterLevelTest {
protected:
    Transform* Goal(const std::string& path) const {
        GameObject* object = SceneManager::ActiveScene()->Find(path);
        EXPECT_NE(object, nullptr) << path;
        return object ? &object->GetTransform() : nullptr;
    }
    // A goal's request as a new quest makes it: the default attention data aimed at the goal.
    static AttentionTargetData Request(Transform* goal) {
        AttentionTargetData data;
        data.CameraSettings.TargetTransform = Ref<Transform>(goal);
        data.PointerSettings.TargetTransform = Ref<Transform>(goal);
        return data;
    }
    std::string LiveView() const {
        const VirtualCamera* view = At<CameraBrain>("MainCamera")->ActiveVirtualCamera();
        return view ? view->GetGameObject().Name() : "-";
    }
};

TEST_F(AttentionLevelTest, TwoGoalsAreShownInTurnWhileTheStickIsGone) {
    HoldStick({0, 1});
    Step();
    ASSERT_EQ(LiveView(), "OverviewCamera");
    AttentionCamera::EnqueueAttentionTarget(Request(Goal("Level/CookingPlaceSpot")).CameraSettings);
    AttentionCamera::EnqueueAttentionTarget(Request(Goal("Level/ShelfFriedFishSpot")).CameraSettings);
    Step();
    EXPECT_EQ(LiveView(), "Camera2");
    EXPECT_FALSE(joystick->GetGameObject().ActiveSelf());
    const Vector3 stopped = PlayerFeet();
    StepSeconds(1.9f);
    EXPECT_EQ(LiveView(), "Camera2");
    EXPECT_NEAR(glm::distance(PlayerFeet(), stopped), 0.0f, 0.05f);  // the finger pushes nothing
    StepSeconds(0.2f);
    EXPECT_EQ(LiveView(), "Camera1");
    const Vector3 shelf = Goal("Level/ShelfFriedFishSpot")->Position();
    StepSeconds(1.2f);  // the brain has blended over to the shelf, seen from above and behind
    EXPECT_NEAR(glm::distance(Camera::Main()->GetTransform().Position(), shelf + Vector3(0, 10, -10)), 0.0f, 0.01f);
    EXPECT_FALSE(joystick->GetGameObject().ActiveSelf());
    StepSeconds(0.8f);
    EXPECT_EQ(LiveView(), "OverviewCamera");
    EXPECT_FALSE(AttentionCamera::HasAttention());
    ASSERT_TRUE(joystick->GetGameObject().ActiveSelf());

    ReleaseStick();
    Step();
    HoldStick({0, 1});
    const Vector3 start = PlayerFeet();
    Step(30);
    EXPECT_GT(PlayerFeet().z - start.z, 2.0f);  // walking again
}

TEST_F(AttentionLevelTest, ThePointerLeadsFromThePlayerToTheGoal) {
    Transform* spot = Goal("Level/CookingPlaceSpot");
    AttentionPointer::SetTarget(Request(spot).PointerSettings);
    Step();
    auto* arrow = At<WorldSpaceAttentionPointer>("AttentionPointer/Arrow");
    auto* path = At<WorldSpaceAttentionPath>("AttentionPointer/Path");
    ASSERT_NE(arrow, nullptr);
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(arrow->GetTransform().Position(), spot->Position());
    EXPECT_TRUE(arrow->AnimatedPointer()->GetGameObject().ActiveInHierarchy());

    HoldStick({1, 0});  // walk east, towards the spot
    Step(40);
    const Transform* stripe = path->PathTransform();
    const Vector3 feet = PlayerFeet();
    EXPECT_NEAR(glm::distance(stripe->Position(), Vector3(feet.x, 0.01f, feet.z)), 0.0f, 0.2f);
    const Vector3 toSpot = Vector3(spot->Position().x, 0.01f, spot->Position().z) - stripe->Position();
    EXPECT_NEAR(stripe->LocalScale().z, glm::length(toSpot), 1e-3f);
    EXPECT_NEAR(glm::dot(stripe->Forward(), glm::normalize(toSpot)), 1.0f, 1e-4f);

    auto* screen = At<ScreenAttentionPointer>("HUD/AttentionScreenPointer");
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->IsShown());  // the spot is in view
    AttentionPointer::SetTarget(Request(Goal("Level/WallSouth")).PointerSettings);
    Step();
    EXPECT_TRUE(screen->IsShown());  // behind the camera: the marker at the screen's lower edge
    EXPECT_LT(screen->Direction().y, -0.5f);

    AttentionPointer::ClearTarget();
    Step();
    EXPECT_FALSE(screen->IsShown());
    EXPECT_FALSE(path->GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(arrow->AnimatedPointer()->GetGameObject().ActiveInHierarchy());
}

}  // namespace
}  // namespace seaside
