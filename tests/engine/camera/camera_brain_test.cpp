// The brain shows the best live virtual camera and blends to a new one; screen points and rays.
#include "engine/camera/camera_brain.h"

#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/core/application.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "support/test_world.h"

namespace seaside {
namespace {

// Steps a world with one main camera and several virtual cameras and checks where the brain puts
// the main camera. On each step the brain chooses a virtual camera by priority and recency, then
// cuts or blends its own transform towards it, so changes to the virtual cameras show after the
// next step. The last test switches the brain off and checks the camera's projection against
// physics rays.
class CameraBrainTest : public test::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        SceneManager::CreateScene("cameras");
        GameObject* main = GameObject::Create("Main");
        main->SetTag(Camera::MainCameraTag);
        main->AddComponent<Camera>();
        brain = main->AddComponent<CameraBrain>();
        // One second and linear, so the expected share of the way equals the seconds since the
        // switch.
        brain->SetBlend(1.0f, Ease::Linear);
    }
    // The component is enabled as it is added to an active object, so the order of these calls is
    // the order of recency that decides between equal priorities.
    static VirtualCamera* Virtual(const char* name, int priority, const Vector3& position) {
        GameObject* object = GameObject::Create(name);
        object->GetTransform().SetPosition(position);
        auto* camera = object->AddComponent<VirtualCamera>();
        camera->SetPriority(priority);
        return camera;
    }
    Vector3 Position() const { return brain->GetTransform().Position(); }
    CameraBrain* brain = nullptr;
};

TEST_F(CameraBrainTest, PicksTheHighestPriorityAndTheMostRecentlyEnabledAmongEquals) {
    VirtualCamera* low = Virtual("Low", 5, {0, 0, 0});
    VirtualCamera* high = Virtual("High", 20, {10, 0, 0});
    VirtualCamera* equal = Virtual("Equal", 20, {20, 0, 0});
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), equal) << "enabled after High";
    high->SetEnabled(false);
    high->SetEnabled(true);
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), high) << "enabled again, so now the most recent";
    // Two ways for a camera to drop out: its object is deactivated, or the component itself is
    // disabled. Both leave the lower priority as the best one.
    high->GetGameObject().SetActive(false);
    equal->SetEnabled(false);
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), low);
    Destroy(&low->GetGameObject());
    Step();
    // With no virtual camera left the brain reports none, rather than keeping a pointer to the
    // destroyed one.
    EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
}

TEST_F(CameraBrainTest, CutsToTheFirstCameraAndBlendsToTheNextOverTheAuthoredTime) {
    Virtual("Start", 10, {0, 0, 0});
    Step();
    EXPECT_NEAR(Position().x, 0.0f, 1e-5f) << "the first camera is shown at once";
    VirtualCamera* next = Virtual("Next", 20, {10, 0, 0});
    next->GetTransform().SetEulerAngles({0, 90, 0});
    Step(1, 0.25f);  // the switch: the blend starts here
    // The step that notices the new camera shows the blend at its start; its own 0.25 s do not
    // count towards the blend.
    EXPECT_NEAR(Position().x, 0.0f, 1e-4f);
    Step(1, 0.25f);
    EXPECT_NEAR(Position().x, 2.5f, 1e-3f) << "linear: a quarter of the way";
    EXPECT_TRUE(brain->IsBlending());
    Step(1, 0.25f);
    // Half of the second has passed, so the rotation is halfway from 0 to 90 degrees.
    EXPECT_NEAR(Quat::Angle(brain->GetTransform().Rotation(), Quat::Euler(0, 45, 0)), 0.0f, 0.1f);
    // Brings the blend to 1.25 s, beyond its length of one second, so it must have ended exactly
    // on the target.
    Step(3, 0.25f);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_NEAR(Position().x, 10.0f, 1e-4f);
    next->GetTransform().SetPosition({10, 5, 0});  // once arrived the camera keeps to it
    Step();
    EXPECT_NEAR(Position().y, 5.0f, 1e-4f);
}

TEST_F(CameraBrainTest, FollowsAndLooksAtTargetsWithOffsets) {
    GameObject* player = GameObject::Create("Player");
    player->GetTransform().SetPosition({3, 0, 3});
    VirtualCamera* follow = Virtual("Follow", 10, {0, 0, 0});
    follow->SetFollow(&player->GetTransform());
    follow->SetFollowOffset({0, 10, -10});
    follow->SetLookAt(&player->GetTransform());
    follow->SetLookAtOffset({0, 0, 0});
    Step();
    // The target's position plus the offset: (3, 0, 3) + (0, 10, -10). The position the camera was
    // created with is replaced.
    EXPECT_NEAR(glm::length(Position() - Vector3(3, 10, -7)), 0.0f, 1e-4f);
    const Vector3 forward = brain->GetTransform().Forward();
    // From the camera at (3, 10, -7) to the player at (3, 0, 3) is (0, -10, 10).
    EXPECT_NEAR(glm::length(forward - Math::Normalized(Vector3(0, -10, 10))), 0.0f, 1e-4f);
}

TEST_F(CameraBrainTest, ScreenPointsAndRaysMatchTheView) {
    Camera* camera = brain->GetComponent<Camera>();
    // The brain writes to this same transform, so it is switched off to let the pose set by hand
    // stand.
    brain->SetEnabled(false);
    EXPECT_EQ(camera->ViewportSize(), Vector2(1080, 1920));
    camera->GetTransform().SetPosition({0, 10, 0});
    camera->GetTransform().SetEulerAngles({90, 0, 0});  // looking straight down, +z at the screen's top

    const Vector3 centre = camera->WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(centre.x, 540, 1e-2f);
    EXPECT_NEAR(centre.y, 960, 1e-2f);
    // The third component is the depth along the view, here the 10 units from the camera down to
    // the origin.
    EXPECT_NEAR(centre.z, 10, 1e-4f);
    const Vector3 up = camera->WorldToScreenPoint({0, 0, 2});
    // Screen y grows upwards: a point further along +z lies nearer the top and gets a larger y
    // than the centre's 960.
    EXPECT_GT(up.y, 960);
    // The way back needs the depth in z as well, since x and y alone describe a whole ray.
    const Vector3 back = camera->ScreenToWorldPoint(up);
    EXPECT_NEAR(glm::length(back - Vector3(0, 0, 2)), 0.0f, 1e-3f);

    // A ray through the point where a crate is on screen hits the crate, not the floor beside it.
    GameObject* floor = GameObject::Create("Floor");
    // The box is 1 high and centred at -0.5, which puts the floor's surface at y = 0.
    floor->GetTransform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->SetSize({40, 1, 40});
    GameObject* crate = GameObject::Create("Crate");
    crate->GetTransform().SetPosition({3, 0.5f, -2});
    crate->AddComponent<BoxCollider>();
    // A point on the crate's top face: the centre at 0.5 plus half of the default height of 1. The
    // ray must therefore hit at y = 1.
    const Vector3 onScreen = camera->WorldToScreenPoint({3, 1, -2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(camera->ScreenPointToRay({onScreen.x, onScreen.y}), hit));
    EXPECT_EQ(hit.collider->gameObject(), crate);
    EXPECT_NEAR(hit.point.y, 1.0f, 1e-3f);
    // Lies on the floor's surface away from the crate, so the ray must come back to this very
    // point.
    const Vector3 beside = camera->WorldToScreenPoint({-3, 0, 2});
    ASSERT_TRUE(Physics::Raycast(camera->ScreenPointToRay({beside.x, beside.y}), hit));
    EXPECT_EQ(hit.collider->gameObject(), floor);
    EXPECT_NEAR(glm::length(hit.point - Vector3(-3, 0, 2)), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace seaside
