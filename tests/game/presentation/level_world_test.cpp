// The real level's world: its physics settings, the camera the brain shows, what a screen ray from
// the camera hits, the drawn shapes, and a player body walking through the storehouse door.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"
#include "engine/content/content.h"
#include "engine/draw/draw_list.h"
#include "engine/physics/character_body.h"
#include "engine/physics/physics.h"
#include "game/level_test_world.h"
#include "game/presentation/trigger_counter.h"

namespace seaside {
namespace {

// Starts the authored level and checks it as a running world. One test reads the physics layers,
// the active camera, a ray through the screen's centre and the draw list. The other walks a body
// through the storehouse door in small physics steps and watches the doorway's counter and the
// hinge.
class LevelWorldTest : public test::RealLevelTest {
protected:
    void SetUp() override {
        // Calls this base step directly and starts the level itself, which leaves room to ask for
        // the draw list in between.
        SaveWorldTest::SetUp();
        DrawList::Current();  // the draw list fills from the level's first frame
        StartLevel();
    }
};

TEST_F(LevelWorldTest, SettingsCameraRaysAndShapes) {
    EXPECT_EQ(Physics::LayerToName(8), "Player");
    EXPECT_TRUE(
        Physics::GetIgnoreLayerCollision(Physics::NameToLayer("Customer"), Physics::NameToLayer("Customer")));

    Camera* camera = Camera::Main();
    ASSERT_NE(camera, nullptr);
    const CameraBrain* brain = camera->GetComponent<CameraBrain>();
    ASSERT_NE(brain, nullptr);
    ASSERT_NE(brain->ActiveVirtualCamera(), nullptr);
    EXPECT_EQ(brain->ActiveVirtualCamera()->GetGameObject().Name(), "OverviewCamera");

    RaycastHit hit;
    const Vector2 centre = camera->ViewportSize() * 0.5f;
    ASSERT_TRUE(Physics::Raycast(camera->ScreenPointToRay(centre), hit));
    EXPECT_EQ(hit.collider->GetGameObject().Name(), "Ground");
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);

    EXPECT_GE(DrawList::Current().Shapes().size(), 7u) << "the ground, the walls and the shop";
    EXPECT_FALSE(DrawList::Current().Texts().empty()) << "the HUD";
}

TEST_F(LevelWorldTest, APlayerWalkingThroughTheStorehouseDoorIsCountedAndSwingsItOpen) {
    GameObject* player = GameObject::Create("Player");
    player->SetLayer(Physics::NameToLayer("Player"));
    player->GetTransform().SetPosition({-10, 1, -8});
    CharacterBody* body = player->AddComponent<CharacterBody>();
    auto* doorway = At<TriggerCounter>("Level/StorehouseDoor/Doorway");
    const Transform* hinge = &SceneManager::ActiveScene()->Find("Level/StorehouseDoor/Hinge")->GetTransform();
    ASSERT_NE(doorway, nullptr);

    // Moves at most 0.1 a step, which is 5 units a second at 0.02, and gives up after 600 steps or
    // 12 seconds. The min prevents overshooting: with 0.07 left it moves 0.07. The target's height
    // is ignored, and the steady 0.2 downwards keeps the body on the ground.
    auto walkTo = [&](const Vector3& target) {
        for (int i = 0; i < 600; ++i) {
            const Vector3 toward = target - body->GetTransform().Position();
            const Vector3 flat(toward.x, 0, toward.z);
            if (glm::length(flat) < 0.05f) return;
            body->Move(Math::Normalized(flat) * std::min(glm::length(flat), 0.1f) + Vector3(0, -0.2f, 0));
            Step(1, 0.02f);
        }
    };
    // Read before the walk, because the body may already push the leaf on its way in.
    const float closed = hinge->EulerAngles().y;
    // Lines up with the door first, then goes straight along z through it.
    walkTo({-14, 1, -10});
    walkTo({-14, 1, -12});
    EXPECT_EQ(doorway->Count(), 1);
    EXPECT_TRUE(body->IsGrounded());
    StepSeconds(1.0f, 0.02f);
    EXPECT_GT(std::abs(hinge->EulerAngles().y - closed), 30.0f) << "the leaf swung away from the player";
    walkTo({-14, 1, -8});
    // The count is of bodies inside now, not of entries, so walking back out returns it to 0.
    EXPECT_EQ(doorway->Count(), 0);
}

}  // namespace
}  // namespace seaside
