// The real level's world: its physics settings, the camera the brain shows, what a screen ray from
// the camera hits, the drawn shapes, and a player body walking onto the level's trigger pads.
#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"
#include "engine/content/content.h"
#include "engine/physics/character_body.h"
#include "engine/physics/physics.h"
#include "engine/render/draw_list.h"
#include "game/level_test_world.h"
#include "game/presentation/progress_trigger.h"
#include "game/presentation/trigger_counter.h"

namespace seaside {
namespace {

class LevelWorldTest : public test::RealLevelTest {
protected:
    // Calls SaveWorldTest::SetUp by name, which passes over any SetUp of RealLevelTest, so that
    // the draw list is touched before StartLevel runs.
    void SetUp() override {
        SaveWorldTest::SetUp();
        DrawList::Current();  // the draw list fills from the level's first frame
        StartLevel();
    }
};

TEST_F(LevelWorldTest, SettingsCameraRaysAndShapes) {
    EXPECT_EQ(Physics::LayerToName(8), "Player");
    // The same layer given twice asks about customers against each other: they must pass through
    // one another.
    EXPECT_TRUE(
        Physics::GetIgnoreLayerCollision(Physics::NameToLayer("Customer"), Physics::NameToLayer("Customer")));

    Camera* camera = Camera::Main();
    ASSERT_NE(camera, nullptr);
    const CameraBrain* brain = camera->GetComponent<CameraBrain>();
    ASSERT_NE(brain, nullptr);
    ASSERT_NE(brain->ActiveVirtualCamera(), nullptr);
    EXPECT_EQ(brain->ActiveVirtualCamera()->GetGameObject().Name(), "OverviewCamera");

    RaycastHit hit;
    // Half the viewport size is its middle in pixels, so the check does not depend on the
    // resolution.
    const Vector2 centre = camera->ViewportSize() * 0.5f;
    ASSERT_TRUE(Physics::Raycast(camera->ScreenPointToRay(centre), hit));
    EXPECT_EQ(hit.collider->GetGameObject().Name(), "Ground");
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);

    // One ground, four walls and two pads make 7. The check is a lower bound, so further shapes in
    // the level do not break it.
    EXPECT_GE(DrawList::Current().Shapes().size(), 7u) << "ground, four walls and two pads";
    EXPECT_FALSE(DrawList::Current().Texts().empty()) << "the HUD";
}

TEST_F(LevelWorldTest, APlayerWalkingOntoThePadsIsCountedAndFillsTheProgress) {
    GameObject* player = GameObject::Create("Player");
    player->SetLayer(Physics::NameToLayer("Player"));
    player->GetTransform().SetPosition({0, 1, 0});
    CharacterBody* body = player->AddComponent<CharacterBody>();
    auto* counter = At<TriggerCounter>("Level/CounterPad");
    auto* progress = At<ProgressTrigger>("Level/ProgressPad");
    ASSERT_NE(counter, nullptr);
    ASSERT_NE(progress, nullptr);

    // Walks in the horizontal plane only; the target's y is ignored. Each move covers at most 0.1
    // units in 0.02 s, and the last one is cut to the remaining distance so that it does not
    // overshoot. The constant 0.2 downward presses the body to the ground, which IsGrounded relies
    // on. From (0, 0) to (-6, 4) is about 7.2 units, or some 73 moves. The cap of 600 moves allows
    // 60 units; running out of it is not reported here and shows only in the checks that follow.
    auto walkTo = [&](const Vector3& target) {
        for (int i = 0; i < 600; ++i) {
            const Vector3 toward = target - body->GetTransform().Position();
            const Vector3 flat(toward.x, 0, toward.z);
            if (glm::length(flat) < 0.05f) return;
            body->Move(Math::Normalized(flat) * std::min(glm::length(flat), 0.1f) + Vector3(0, -0.2f, 0));
            Step(1, 0.02f);
        }
    };
    walkTo({-6, 1, 4});
    EXPECT_EQ(counter->Count(), 1);
    EXPECT_TRUE(body->IsGrounded());
    walkTo({6, 1, 4});
    // Walking off the first pad has to bring the count back down before the second pad is checked.
    EXPECT_EQ(counter->Count(), 0);
    ASSERT_TRUE(progress->IsTriggered());
    // The player stands still on the pad for 250 frames of 0.02 s. The comparison with 1 is exact,
    // so the progress has to stop at 1 and not run past it.
    StepSeconds(5.0f, 0.02f);
    EXPECT_EQ(progress->Progress(), 1.0f);
}

}  // namespace
}  // namespace seaside
