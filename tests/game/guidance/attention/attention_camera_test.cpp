// The attention camera shows queued requests one after another on its two views in turn, and the
// input blocker hides the player's controls exactly while it shows.
#include "game/guidance/attention/attention_camera.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/guidance/attention/attention_camera_input_blocker.h"
#include "support/test_world.h"

namespace seaside {
namespace {

// SetUp builds the camera object with two views, listens to its begin and end events, and adds a
// blocker that controls the "Joystick" object. The tests queue requests through the static call,
// let time pass, and compare the live view, the attention flag, the input object and the recorded
// events. Requests are only queued by the call, so a test has to step at least one frame before it
// looks at what is shown.
class AttentionCameraTest : public test::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        SceneManager::CreateScene("attention");
        GameObject* root = GameObject::Create("AttentionCamera");
        root->SetActive(false);  // wired before it wakes
        camera1 = AddView("Camera1", root);
        camera2 = AddView("Camera2", root);
        attention = root->AddComponent<AttentionCamera>();
        EXPECT_TRUE(Registry::SetField(*attention, "_camera1", Ref<VirtualCamera>(camera1)));
        EXPECT_TRUE(Registry::SetField(*attention, "_camera2", Ref<VirtualCamera>(camera2)));
        root->SetActive(true);
        // Both listeners belong to this fixture, so the number in the key tells the two
        // subscriptions apart.
        attention->OnAttentionBegin.AddListener(SubscriptionKey::Of(this, 1), [this] { events.push_back("begin"); });
        attention->OnAttentionEnd.AddListener(SubscriptionKey::Of(this, 2), [this] { events.push_back("end"); });

        input = GameObject::Create("Joystick");
        GameObject* blockerObject = GameObject::Create("Blocker");
        // Inactive while the input object is set, so the blocker has its target before it becomes
        // active.
        blockerObject->SetActive(false);
        blocker = blockerObject->AddComponent<AttentionCameraInputBlocker>();
        blocker->SetInputObject(input);
        blockerObject->SetActive(true);
    }

    static VirtualCamera* AddView(const char* name, GameObject* parent) {
        GameObject* view = GameObject::Create(name, &parent->GetTransform());
        // Each view is switched off itself, so activating the root does not make it live.
        view->SetActive(false);
        return view->AddComponent<VirtualCamera>();
    }
    Transform* Target(const char* name, const Vector3& at) {
        GameObject* target = GameObject::Create(name);
        target->GetTransform().SetPosition(at);
        return &target->GetTransform();
    }
    // A null target is allowed: the request still takes its time, and the view has nothing to
    // follow. The offsets keep their defaults.
    static AttentionCameraSettings Settings(Transform* target, float seconds) {
        AttentionCameraSettings settings;
        settings.TargetTransform = Ref<Transform>(target);
        settings.AttentionTime = seconds;
        return settings;
    }
    // Which view is live and what it follows: "Camera2:A", or "-" with both views off.
    std::string Shown() const {
        for (VirtualCamera* view : {camera1, camera2}) {
            // Checks the whole hierarchy, since a view that is switched on under an inactive root
            // is not live.
            if (!view->GetGameObject().ActiveInHierarchy()) continue;
            const Transform* follow = view->Follow();
            return view->GetGameObject().Name() + ":" + (follow ? follow->GetGameObject().Name() : "none");
        }
        return "-";
    }

    VirtualCamera* camera1 = nullptr;
    VirtualCamera* camera2 = nullptr;
    AttentionCamera* attention = nullptr;
    GameObject* input = nullptr;
    AttentionCameraInputBlocker* blocker = nullptr;
    std::vector<std::string> events;
};

// A runs from 0 to 1 s, B to 1.5 s and C to 2.5 s, and the samples lie about 0.1 s either side of
// these switches. Camera2 takes the first request and the views then alternate, so C is back on
// Camera2. The queue never runs dry in between, so there is one begin and one end for all three.
TEST_F(AttentionCameraTest, RequestsOfOneFrameShowInTurnOnAlternatingViews) {
    Transform* a = Target("A", {1, 0, 0});
    Transform* b = Target("B", {2, 0, 0});
    Transform* c = Target("C", {3, 0, 0});
    AttentionCamera::EnqueueAttentionTarget(Settings(a, 1.0f));
    AttentionCamera::EnqueueAttentionTarget(Settings(b, 0.5f));
    AttentionCamera::EnqueueAttentionTarget(Settings(c, 1.0f));

    // What is shown at each sampled moment (seconds after the requests).
    const struct {
        float at;
        const char* shown;
        bool attention;
    } timeline[] = {{0.1f, "Camera2:A", true}, {0.9f, "Camera2:A", true}, {1.1f, "Camera1:B", true},
                    {1.4f, "Camera1:B", true}, {1.6f, "Camera2:C", true}, {2.4f, "Camera2:C", true},
                    {2.6f, "-", false},        {4.0f, "-", false}};
    float elapsed = 0;
    for (const auto& moment : timeline) {
        // The table holds absolute times, while StepSeconds takes a duration, so only the
        // difference from the last sample is stepped.
        StepSeconds(moment.at - elapsed);
        elapsed = moment.at;
        EXPECT_EQ(Shown(), moment.shown) << moment.at << " s";
        EXPECT_EQ(AttentionCamera::HasAttention(), moment.attention) << moment.at << " s";
        EXPECT_EQ(input->ActiveSelf(), !moment.attention) << moment.at << " s";
    }
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "end"}));
}

TEST_F(AttentionCameraTest, TheDefaultsWatchFromAboveAndBehindForTwoSeconds) {
    Transform* goal = Target("Goal", {4, 0, 6});
    AttentionCamera::EnqueueAttentionTarget(AttentionTargetData().CameraSettings);
    AttentionCamera::EnqueueAttentionTarget(Settings(goal, 2.0f));
    Step();
    // The first request has no target: the view holds where it stands for its two seconds.
    EXPECT_EQ(Shown(), "Camera2:none");
    // Without a target no offset is applied, so the view stays at the origin, where it was
    // created.
    EXPECT_EQ(camera2->StatePosition(), Vector3(0, 0, 0));
    StepSeconds(1.9f);
    EXPECT_EQ(Shown(), "Camera2:none");
    // This brings the time just past the 2 s of the first request, after a sample at 1.9 s that
    // still showed it.
    StepSeconds(0.2f);
    EXPECT_EQ(Shown(), "Camera1:Goal");
    // The goal at (4, 0, 6) plus the default follow offset (0, 10, -10) gives (4, 10, -4).
    EXPECT_EQ(camera1->GetTransform().Position(), Vector3(4, 10, -4));
    EXPECT_EQ(camera1->StatePosition(), Vector3(4, 10, -4));
    EXPECT_EQ(camera1->LookAt(), goal);
    StepSeconds(2.1f);
    EXPECT_EQ(Shown(), "-");
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "end"}));
}

TEST_F(AttentionCameraTest, RequestsWithoutSettingsAreSkippedAndLateOnesWaitTheirTurn) {
    Transform* a = Target("A", {1, 0, 0});
    Transform* b = Target("B", {2, 0, 0});
    int focused = 0;
    AttentionCamera::EnqueueAttentionTarget(std::nullopt, [&] { ++focused; });
    AttentionCamera::EnqueueAttentionTarget(Settings(a, 1.0f), [&] { ++focused; });
    Step();
    EXPECT_EQ(Shown(), "Camera2:A");
    // Of the two callbacks exactly one has run, and after a single frame, while A's second has
    // barely begun. A callback is thus tied to the start of a showing and not to its end.
    EXPECT_EQ(focused, 1);
    AttentionCamera::EnqueueAttentionTarget(Settings(b, 1.0f));
    StepSeconds(0.5f);
    EXPECT_EQ(Shown(), "Camera2:A");
    // Only the waiting request counts; the one being shown has already left the queue.
    EXPECT_EQ(attention->QueuedCount(), 1u);
    StepSeconds(0.6f);
    EXPECT_EQ(Shown(), "Camera1:B");
    StepSeconds(1.1f);
    EXPECT_EQ(Shown(), "-");
    // A request without settings on an idle camera must not start attention, so the events below
    // still hold a single begin and end.
    AttentionCamera::EnqueueAttentionTarget(std::nullopt);
    Step();
    EXPECT_EQ(Shown(), "-");
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "end"}));
}

TEST_F(AttentionCameraTest, TheBlockerNeverLeavesThePlayerWithoutControls) {
    // The request has no target, but it counts as attention and takes the controls away all the
    // same.
    AttentionCamera::EnqueueAttentionTarget(Settings(nullptr, 1.0f));
    Step();
    ASSERT_FALSE(input->ActiveSelf());
    blocker->SetEnabled(false);  // the controls come back with the blocker gone
    EXPECT_TRUE(input->ActiveSelf());
    blocker->SetEnabled(true);  // and go again while the view is still away
    EXPECT_FALSE(input->ActiveSelf());
    // Together with the first step this passes the request's 1 s, so the controls return because
    // attention ended and not because the blocker was switched off.
    StepSeconds(1.1f);
    EXPECT_TRUE(input->ActiveSelf());
    blocker->SetEnabled(false);
    AttentionCamera::EnqueueAttentionTarget(Settings(nullptr, 1.0f));
    Step();
    EXPECT_TRUE(input->ActiveSelf());  // a disabled blocker hears nothing
}

TEST_F(AttentionCameraTest, AttentionEndsWithTheCameraAndWithTheWorld) {
    // Five seconds are far more than the test steps, so only the destruction of the camera can end
    // attention here.
    AttentionCamera::EnqueueAttentionTarget(Settings(nullptr, 5.0f));
    Step();
    ASSERT_TRUE(AttentionCamera::HasAttention());
    Destroy(attention->gameObject());
    Step();
    EXPECT_FALSE(AttentionCamera::HasAttention());

    LogCapture log;
    // With no camera left, the call reports an error that names the method.
    AttentionCamera::EnqueueAttentionTarget(Settings(nullptr, 1.0f));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "AttentionCamera.EnqueueAttentionTarget: there is no attention camera"));
}

TEST_F(AttentionCameraTest, AFreshWorldStartsWithoutAttention) {
    AttentionCamera::EnqueueAttentionTarget(Settings(nullptr, 5.0f));
    Step();
    ASSERT_TRUE(AttentionCamera::HasAttention());
    // The request still has most of its 5 s to run, so the flag can only have been cleared by the
    // reset.
    Application::Reset();
    EXPECT_FALSE(AttentionCamera::HasAttention());
}

}  // namespace
}  // namespace seaside
