// Shared pulses over many objects, the delayed animator, and the one-shot look, move, punch and
// scale animations.
#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/tweening.h"
#include "game/presentation/delayed_shared_animator.h"
#include "game/presentation/object_scale_animation_settings.h"
#include "game/presentation/shared_punchscale_animation.h"
#include "game/presentation/transform_look_animation.h"
#include "game/presentation/transform_move_animation.h"
#include "game/presentation/transform_punch_scale_animation.h"
#include "support/test_world.h"

namespace seaside {
namespace {

// One pulse object serves all the shared-pulse tests: a punch of 1 on each axis over 0.5 s. Waits
// of 0.6 s in the tests therefore outlast a whole pulse.
class TweenAnimationsTest : public test::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // Tweens are held globally, so those left by an earlier test are ended before this one
        // starts.
        Tweening::KillAll();
        SceneManager::CreateScene("animations");
        pulse.SetPunch({1, 1, 1}, 0.5f);
    }
    static Transform& Object(const char* name) { return GameObject::Create(name)->GetTransform(); }

    SharedPunchscaleAnimation pulse;
};

TEST_F(TweenAnimationsTest, SharedPulsePlaysPerObjectAndIsNotRestartedWhilePlaying) {
    Transform& a = Object("StackA");
    Transform& b = Object("StackB");
    pulse.RegisterAnimatedObject(a);
    pulse.RegisterAnimatedObject(b);
    pulse.RegisterAnimatedObject(a);  // again: nothing
    pulse.Animate(a);
    Step(6);
    // Only the fact of a change is checked, not the scale, so the test does not depend on the
    // curve of the punch.
    EXPECT_NE(a.LocalScale(), Vector3(1, 1, 1));
    EXPECT_EQ(b.LocalScale(), Vector3(1, 1, 1));  // independent

    // The second Animate is ignored by default; the step shows the scale still moving, and the
    // wait after it shows the first pulse ending at rest.
    const Vector3 midway = a.LocalScale();
    pulse.Animate(a);  // still playing: left alone
    Step();
    EXPECT_NE(a.LocalScale(), midway);
    StepSeconds(0.6f);
    EXPECT_EQ(a.LocalScale(), Vector3(1, 1, 1));  // back where it started

    // With this set, a call during a pulse starts it over instead of being left alone.
    pulse.SetAnimateIfTweening(true);
    pulse.Animate(b);
    Step(15);
    const Vector3 later = b.LocalScale();
    pulse.Animate(b);  // restarted from the beginning
    Step();
    EXPECT_NE(b.LocalScale(), later);
}

// An unregistered object gets an error and no tween. Registering and unregistering puts it back in
// that state, so the second call logs the second error.
TEST_F(TweenAnimationsTest, AnimatingAnUnregisteredObjectLogsAndChangesNothing) {
    Transform& a = Object("Loose");
    LogCapture log;
    pulse.Animate(a);
    Step(5);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Animated object is not registered for animation!"));
    EXPECT_EQ(a.LocalScale(), Vector3(1, 1, 1));

    pulse.RegisterAnimatedObject(a);
    pulse.UnregisterAnimatedObject(a);
    pulse.Animate(a);
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

// A stack switched off mid-pulse: the pulse springs back instead of freezing, and a stack switched
// on again before it has finished pulses from its resting scale, not from where it was caught.
TEST_F(TweenAnimationsTest, UnregisteredMidPulseSpringsBackAndTheNextPulseEndsAtRest) {
    Transform& pile = Object("Pile");
    // A resting scale other than 1 shows that the pulse returns to the object's own scale and not
    // to a fixed one.
    pile.SetLocalScale({2, 2, 2});
    pulse.RegisterAnimatedObject(pile);
    pulse.Animate(pile);
    StepSeconds(0.1f);
    ASSERT_NE(pile.LocalScale(), Vector3(2, 2, 2));
    // The object is forgotten at once, but its running pulse is left to finish, and that brings
    // the scale back.
    pulse.UnregisterAnimatedObject(pile);
    EXPECT_FALSE(pulse.IsRegistered(pile));
    StepSeconds(0.6f);
    EXPECT_EQ(pile.LocalScale(), Vector3(2, 2, 2));

    pulse.RegisterAnimatedObject(pile);
    pulse.Animate(pile);
    StepSeconds(0.1f);
    pulse.UnregisterAnimatedObject(pile);
    pulse.RegisterAnimatedObject(pile);  // back on while the old pulse still runs
    // The pile is still off its resting scale here. Taking the current scale as the new rest would
    // leave it at the wrong size for good; it must end at 2.
    pulse.Animate(pile);
    StepSeconds(0.6f);
    EXPECT_EQ(pile.LocalScale(), Vector3(2, 2, 2));
}

TEST_F(TweenAnimationsTest, DelayedAnimatorPulsesAfterItsDelay) {
    GameObject* object = GameObject::Create("Shelf");
    object->SetActive(false);
    auto* animator = object->AddComponent<DelayedSharedAnimator>();
    // Set up while inactive, because waking is what registers the object with the pulse.
    animator->Setup(&pulse, nullptr, 0.25f);
    object->SetActive(true);
    EXPECT_TRUE(pulse.IsRegistered(object->GetTransform()));
    animator->Animate();
    // At 0.2 s the delay of 0.25 s is still running; 0.15 s later the pulse is about 0.1 s in, so
    // the scale must be off 1.
    StepSeconds(0.2f);
    EXPECT_EQ(object->GetTransform().LocalScale(), Vector3(1, 1, 1));
    StepSeconds(0.15f);
    EXPECT_NE(object->GetTransform().LocalScale(), Vector3(1, 1, 1));
    // Deactivating takes the object out of the pulse again, the counterpart of the registration on
    // waking.
    object->SetActive(false);
    EXPECT_FALSE(pulse.IsRegistered(object->GetTransform()));
}

TEST_F(TweenAnimationsTest, MoveKeepsIgnoredAxesAndReportsCompletion) {
    Transform& boat = Object("Boat");
    boat.SetPosition({0, 3, 0});
    Transform& dock = Object("Dock");
    dock.SetPosition({10, 0, 5});
    auto* move = boat.GetGameObject().AddComponent<TransformMoveAnimation>();
    // Y is ignored, so the boat goes to the dock's x and z but keeps its own height: (0, 3, 0)
    // toward (10, 0, 5) ends at (10, 3, 5).
    move->Setup(&boat, &dock, 0.5f, TransformMoveAnimation::Y);
    int completions = 0;
    move->AnimationComplete.Subscribe(SubscriptionKey::Of(this, 1), [&] { ++completions; });
    move->Play();
    StepSeconds(0.6f);
    EXPECT_EQ(boat.Position(), Vector3(10, 3, 5));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenAnimationsTest, LookTurnsTowardItsTargetAndDoesNothingWithoutOne) {
    Transform& head = Object("Head");
    Transform& target = Object("Target");
    target.SetPosition({5, 0, 0});
    auto* look = head.GetGameObject().AddComponent<TransformLookAnimation>();
    // A null target is allowed: Play then does nothing, and the head keeps the identity rotation,
    // written with w first.
    look->Setup(&head, nullptr, 0.25f);
    look->Play();
    StepSeconds(0.3f);
    EXPECT_EQ(head.Rotation(), Quaternion(1, 0, 0, 0));
    look->Setup(&head, &target, 0.25f);
    look->Play();
    StepSeconds(0.3f);
    // The target lies on +x, so the head's forward axis, +z when unturned, must end up pointing
    // along +x.
    const Vector3 forward = head.Rotation() * Vector3(0, 0, 1);
    EXPECT_NEAR(forward.x, 1, 1e-4f);
}

TEST_F(TweenAnimationsTest, PunchScaleReplaysFromTheStartAndDefaultScaleHalvesInOneSecond) {
    Transform& button = Object("Button");
    auto* punch = button.GetGameObject().AddComponent<TransformPunchScaleAnimation>();
    punch->Setup(&button, {0.5f, 0.5f, 0.5f}, 0.2f);
    punch->Play();
    StepSeconds(0.3f);
    EXPECT_EQ(button.LocalScale(), Vector3(1, 1, 1));
    punch->Play();  // kept after completion: plays again
    Step(3);
    EXPECT_NE(button.LocalScale(), Vector3(1, 1, 1));

    Transform& crate = Object("Crate");
    // Left at its defaults: a linear scale to half the size in one second. Half-way that is 1 -
    // 0.5 * 0.5 = 0.75, and the second wait passes the end at 1.05 s.
    ObjectScaleAnimationSettings settings;
    settings.CreateScaleTween(crate);
    StepSeconds(0.5f);
    EXPECT_NEAR(crate.LocalScale().x, 0.75f, 0.02f);  // linear
    StepSeconds(0.55f);
    EXPECT_EQ(crate.LocalScale(), Vector3(0.5f, 0.5f, 0.5f));
}

}  // namespace
}  // namespace seaside
