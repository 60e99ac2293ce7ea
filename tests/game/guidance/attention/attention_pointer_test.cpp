// The attention pointer marks a goal with the bobbing arrow, the ground stripe from the player and,
// while the goal is off screen, the HUD marker at the screen's edge.
#include "game/guidance/attention/attention_pointer.h"

#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/easing/ease.h"
#include "engine/render/shape_renderer.h"
#include "support/test_world.h"

namespace seaside {
namespace {

// Builds a scene with one wired pointer and its three markers. The player stands 1 unit above the
// ground and the goal lies 12 units north of it, which the stripe's expected lengths rely on.
class AttentionPointerTest : public test::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        SceneManager::CreateScene("pointer");
        player = Object("Player", {0, 1, 0});
        goal = Object("Goal", {0, 0, 12});

        GameObject* arrowObject = GameObject::Create("Arrow");
        model = &GameObject::Create("Model", &arrowObject->GetTransform())->GetTransform();
        arrow = arrowObject->AddComponent<WorldSpaceAttentionPointer>();
        // Fields are wired by name through the registry, so a renamed field still compiles; the
        // expectation makes it show here.
        EXPECT_TRUE(Registry::SetField(*arrow, "_animatedPointerTransform", Ref<Transform>(model)));

        GameObject* pathObject = GameObject::Create("Path");
        // Stays inactive after the setup: a request with the Path flag has to switch it on, and
        // the tests read its active state as "the stripe is shown".
        pathObject->SetActive(false);
        Transform& stripe = GameObject::Create("Stripe", &pathObject->GetTransform())->GetTransform();
        Transform& mesh = GameObject::Create("Mesh", &stripe)->GetTransform();
        mesh.SetLocalScale({1, 1, 2});
        renderer = mesh.GetGameObject().AddComponent<ShapeRenderer>();
        path = pathObject->AddComponent<WorldSpaceAttentionPath>();
        EXPECT_TRUE(Registry::SetField(*path, "_sourceTransform", Ref<Transform>(player)));
        EXPECT_TRUE(Registry::SetField(*path, "_pathTransform", Ref<Transform>(&stripe)));
        EXPECT_TRUE(Registry::SetField(*path, "_meshTransform", Ref<Transform>(&mesh)));
        EXPECT_TRUE(Registry::SetField(*path, "_pathRenderer", Ref<Renderer>(renderer)));

        GameObject* view = GameObject::Create("Camera");
        view->GetTransform().SetPosition({0, 0, -10});  // looking north along +z
        camera = view->AddComponent<Camera>();
        GameObject* hud = GameObject::Create("Marker");
        // Inactive until its three references are set, so that the component does not wake half
        // wired. The root pointer below is treated the same way.
        hud->SetActive(false);
        // The visible marker is a child of the object that carries the component, so it can be
        // hidden without switching off the code that has to show it again.
        marker = GameObject::Create("Arrow", &hud->GetTransform());
        rect = hud->AddComponent<RectTransform>();
        screen = hud->AddComponent<ScreenAttentionPointer>();
        EXPECT_TRUE(Registry::SetField(*screen, "_camera", Ref<Camera>(camera)));
        EXPECT_TRUE(Registry::SetField(*screen, "_rect", Ref<RectTransform>(rect)));
        EXPECT_TRUE(Registry::SetField(*screen, "_marker", Ref<GameObject>(marker)));
        hud->SetActive(true);

        GameObject* root = GameObject::Create("AttentionPointer");
        root->SetActive(false);
        auto* pointer = root->AddComponent<AttentionPointer>();
        EXPECT_TRUE(Registry::SetField(*pointer, "_attentionArrow", Ref<WorldSpaceAttentionPointerBase>(arrow)));
        EXPECT_TRUE(Registry::SetField(*pointer, "_attentionPath", Ref<WorldSpaceAttentionPath>(path)));
        EXPECT_TRUE(Registry::SetField(*pointer, "_screenPointer", Ref<ScreenAttentionPointer>(screen)));
        root->SetActive(true);
        GameObject::Create("Spare")->AddComponent<AttentionPointer>();  // a second one never takes over
        Step();
    }

    // Within the fixture this name hides the engine's Object type.
    static Transform* Object(const char* name, const Vector3& at) {
        Transform& t = GameObject::Create(name)->GetTransform();
        t.SetPosition(at);
        return &t;
    }
    // Fields other than the target and the flags keep the struct's defaults. A null target is
    // allowed and clears the markers that the flags name.
    AttentionPointerSettings Settings(Transform* target, AttentionPointerSettings::PointerFlags flags) const {
        AttentionPointerSettings settings;
        settings.TargetTransform = Ref<Transform>(target);
        settings.Pointer = flags;
        return settings;
    }
    Vector4 TextureScale() const { return renderer->GetMaterial().GetVector("_Scale"); }

    Transform* player = nullptr;
    Transform* goal = nullptr;
    Transform* model = nullptr;
    WorldSpaceAttentionPointer* arrow = nullptr;
    WorldSpaceAttentionPath* path = nullptr;
    ShapeRenderer* renderer = nullptr;
    Camera* camera = nullptr;
    GameObject* marker = nullptr;
    RectTransform* rect = nullptr;
    ScreenAttentionPointer* screen = nullptr;
};

using Flags = AttentionPointerSettings::PointerFlags;

TEST_F(AttentionPointerTest, TheArrowStandsAboveTheGoalAndBobs) {
    // The height of 2 and the bob of 1 unit expected below belong to these defaults.
    AttentionPointerSettings settings = AttentionTargetData().PointerSettings;  // the defaults
    settings.TargetTransform = Ref<Transform>(goal);
    AttentionPointer::SetTarget(settings);
    EXPECT_TRUE(model->GetGameObject().ActiveSelf());
    EXPECT_EQ(arrow->GetTransform().Position(), goal->Position());
    // The arrow's root sits on the goal and the model's local offset carries the height, so
    // bobbing and following do not disturb each other.
    EXPECT_EQ(model->LocalPosition(), Vector3(0, 2, 0));
    // Down to 1 unit above in 0.5 s on an InOutSine curve, and back up in the next 0.5 s.
    const struct {
        // Times count from SetTarget. At 0.1 s a fifth of the 0.5 s way down has passed, hence the
        // curve at 0.2; 0.75 s is halfway back up, where InOutSine gives 0.5 and the height is
        // 1.5.
        float at;
        float height;
    } bob[] = {{0.1f, 2 - Easing::Evaluate(Ease::InOutSine, 0.2f)}, {0.5f, 1}, {0.75f, 1.5f}, {1.0f, 2}};
    float elapsed = 0;
    for (const auto& b : bob) {
        // Steps only the difference to the previous sample: 0.1, 0.4, 0.25 and 0.25 s.
        StepSeconds(b.at - elapsed);
        elapsed = b.at;
        EXPECT_NEAR(model->LocalPosition().y, b.height, 0.02f) << b.at << " s";
    }
    goal->SetPosition({3, 0, 5});  // the arrow follows a goal that moves
    Step();
    EXPECT_EQ(arrow->GetTransform().Position(), Vector3(3, 0, 5));
}

// Checks that flags select which markers a request touches, for setting and for clearing alike,
// whereas ClearTarget empties all three markers.
TEST_F(AttentionPointerTest, ARequestSetsOnlyTheMarkersOfItsFlags) {
    Transform* other = Object("Other", {5, 0, 0});
    AttentionPointer::SetTarget(Settings(goal, Flags::Arrow));
    EXPECT_EQ(arrow->Target(), goal);
    EXPECT_FALSE(path->GetGameObject().ActiveSelf());
    AttentionPointer::SetTarget(Settings(other, Flags::Path));
    EXPECT_EQ(arrow->Target(), goal);  // the arrow keeps its goal
    EXPECT_EQ(path->Destination(), other);
    EXPECT_TRUE(path->GetGameObject().ActiveSelf());
    // A null target hides the stripe through the same call that shows it.
    AttentionPointer::SetTarget(Settings(nullptr, Flags::Path));
    EXPECT_FALSE(path->GetGameObject().ActiveSelf());

    // Gives both markers a goal first, so that the clearing below has something to undo.
    AttentionPointer::SetTarget(Settings(other, Flags::Both));
    AttentionPointer::ClearTarget();
    EXPECT_EQ(arrow->Target(), nullptr);
    EXPECT_FALSE(model->GetGameObject().ActiveSelf());
    EXPECT_EQ(path->Destination(), nullptr);
    EXPECT_FALSE(path->GetGameObject().ActiveSelf());
    EXPECT_EQ(screen->Target(), nullptr);
    // No frame has run since the request, so the model is at the start of its bob. Were the bob
    // still running on the first test's curve, 0.3 s would bring it down from 2 to about 1.35.
    const Vector3 resting = model->LocalPosition();
    StepSeconds(0.3f);
    EXPECT_EQ(model->LocalPosition(), resting);  // the bob stopped where it was
}

TEST_F(AttentionPointerTest, TheStripeRunsOnTheGroundFromThePlayerToTheGoal) {
    AttentionPointer::SetTarget(Settings(goal, Flags::Path));
    Step();
    const Transform* stripe = path->PathTransform();
    EXPECT_FLOAT_EQ(path->ScaleMultiplier(), 0.5f);
    // The stripe starts below the player at a height of 0.01, not at the player's own height of 1.
    EXPECT_EQ(stripe->Position(), Vector3(0, 0.01f, 0));
    // The length is measured along the ground. With the height difference of 1 included it would
    // be about 12.04.
    EXPECT_FLOAT_EQ(stripe->LocalScale().z, 12.0f);
    EXPECT_NEAR(glm::distance(stripe->Forward(), Vector3(0, 0, 1)), 0, 1e-5f);
    // The texture repeats with the length, so that it is not stretched: 12 units times the
    // multiplier 0.5 give 6, and the 6 units further down give 3.
    EXPECT_EQ(TextureScale(), Vector4(1, 6, 0, 0));

    player->SetPosition({-6, 1, 12});  // the goal now lies east of the player, 6 units away
    Step();
    EXPECT_NEAR(glm::distance(stripe->Forward(), Vector3(1, 0, 0)), 0, 1e-5f);
    EXPECT_EQ(TextureScale(), Vector4(1, 3, 0, 0));

    // Player and goal differ only in height here, so there is no ground direction to turn to, and
    // the east heading of the previous step must survive.
    player->SetPosition({0, 1, 12});  // standing on the goal: no length, the stripe keeps its heading
    Step();
    EXPECT_FLOAT_EQ(stripe->LocalScale().z, 0.0f);
    EXPECT_NEAR(glm::distance(stripe->Forward(), Vector3(1, 0, 0)), 0, 1e-5f);
}

// Moves the goal around a fixed camera and compares the marker with a point on the screen's edge
// worked out from the viewport size.
TEST_F(AttentionPointerTest, TheScreenMarkerShowsTheWayOnlyWhileTheGoalIsOffScreen) {
    const Vector2 size = camera->ViewportSize();
    const struct {
        Vector3 goal;
        bool shown;
        // Screen direction from the centre, with y pointing up. The last goal is 2 below the
        // camera's height and the arrow is 2 above the goal, so the two cancel out and the marker
        // points straight left.
        Vector2 direction;
    } cases[] = {
        {{0, 0, 12}, false, {0, 0}},      // straight ahead
        {{400, 0, 12}, true, {1, 0}},     // far to the right: on the right edge
        {{0, -900, 12}, true, {0, -1}},   // far below
        {{-3, -2, -30}, true, {-1, 0}},   // behind the camera, on its left (the arrow 2 above it)
    };
    // The Arrow flag alone is enough: the screen marker goes with the arrow and has no flag of its
    // own in this request.
    AttentionPointer::SetTarget(Settings(goal, Flags::Arrow));
    for (const auto& c : cases) {
        goal->SetPosition(c.goal);
        Step();
        EXPECT_EQ(screen->IsShown(), c.shown) << c.goal.x << "," << c.goal.y << "," << c.goal.z;
        // A hidden marker's direction and position are left unchecked.
        if (!c.shown) continue;
        EXPECT_NEAR(glm::distance(screen->Direction(), c.direction), 0, 0.01f) << c.goal.x;
        const Vector2 at = rect->AnchoredPosition();
        // The edge is inset by 80 on each side: for the direction {1, 0} this gives the full width
        // minus 80 at half the height.
        const Vector2 expected = size * 0.5f + c.direction * (size * 0.5f - Vector2(80));
        EXPECT_NEAR(glm::distance(at, expected), 0, 20.0f) << c.goal.x << ": " << at.x << "," << at.y;
    }
    // The last case left the marker shown, so the check below sees a real change.
    AttentionPointer::ClearTarget();
    Step();
    EXPECT_FALSE(screen->IsShown());
}

// Uses no fixture, and the reset drops whatever world an earlier test left, so no pointer exists.
// Both static calls must then report an error and return. The capture starts after the reset and
// covers just these calls.
TEST(AttentionPointerWithoutInstance, LogsAndMarksNothing) {
    Application::Reset();
    LogCapture log;
    AttentionPointer::SetTarget(AttentionPointerSettings());
    AttentionPointer::ClearTarget();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "AttentionPointer.SetTarget: there is no attention pointer"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "AttentionPointer.ClearTarget: there is no attention pointer"));
}

}  // namespace
}  // namespace seaside
