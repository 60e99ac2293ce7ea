// Animators over an authored controller: transitions on parameters, triggers consumed, events at
// normalised times once per loop, layer weights, direct play, misuse, a controller set at run time.
#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "support/test_world.h"

namespace seaside {

// Receives the walk cycle's events.
class AnimTestSteps : public Component {
    SEASIDE_TYPE(AnimTestSteps, Component)
public:
    // Public counters, so that a test can read how often each handler was called.
    int left = 0, right = 0, swings = 0;
    void LeftStep() { ++left; }
    void RightStep() { ++right; }
    void Swing() { ++swings; }
};
// The animator knows nothing of this class: an event reaches a handler through the name registered
// here, so the strings must match the event names in the controller's JSON.
SEASIDE_REGISTER(AnimTestSteps) {
    t.Method("LeftStep", &AnimTestSteps::LeftStep)
        .Method("RightStep", &AnimTestSteps::RightStep)
        .Method("Swing", &AnimTestSteps::Swing);
}

namespace {

class AnimatorTest : public test::WorldTest {
protected:
    // Content has to be open before the controller can be loaded from it, and the scene has to
    // exist before the object is created. The object is called Player because the expected
    // warnings quote that name.
    void SetUp() override {
        WorldTest::SetUp();
        std::vector<ContentError> errors;
        ASSERT_TRUE(Content::Open(std::string(SEASIDE_TEST_DATA_DIR) + "/content/nav", errors))
            << ContentErrors::Join(errors);
        controller = Content::Load<AnimatorController>("assets/walk_controller.json");
        ASSERT_NE(controller, nullptr);
        SceneManager::CreateScene("animation");
        GameObject* object = GameObject::Create("Player");
        steps = object->AddComponent<AnimTestSteps>();
        animator = object->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(controller);
    }
    // The reverse of SetUp: the world goes first, while the content that supplied the animator's
    // controller is still open.
    void TearDown() override {
        WorldTest::TearDown();
        Content::Close();
    }

    AnimatorController* controller = nullptr;
    Animator* animator = nullptr;
    AnimTestSteps* steps = nullptr;
};

TEST_F(AnimatorTest, TransitionsFollowParametersSetByNameOrById) {
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    // The hash is the id of the parameter: a value set by id is read back by name below.
    const int speed = Animator::StringToHash("Speed");
    animator->SetFloat(speed, 2.0f);
    EXPECT_EQ(animator->GetFloat("Speed"), 2.0f);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");  // transitions are taken when the animator steps
    Step();
    EXPECT_EQ(animator->CurrentStateName(), "Walk");
    // The step that takes the transition leaves the new state at its start; time begins to count
    // with the next step.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    Step(6);
    // Walk lasts one second, so its normalised time equals the seconds played.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 6 * test::FrameTime, 1e-5f);

    animator->SetFloat("Speed", 0.0f);
    Step();
    EXPECT_EQ(animator->CurrentStateName(), "Idle");

    // Ints and bools in the second layer: Hold while carrying, back to Swing only in mood 1.
    animator->SetBool("Carrying", true);
    Step();
    EXPECT_EQ(animator->CurrentStateName(1), "Hold");
    // Mood is authored as 1, which would let Hold end as soon as Carrying is cleared. Setting it
    // to 2 first shows that both conditions must hold.
    animator->SetInteger(Animator::StringToHash("Mood"), 2);
    animator->SetBool("Carrying", false);
    Step();
    EXPECT_EQ(animator->CurrentStateName(1), "Hold");
    animator->SetInteger("Mood", 1);
    Step();
    EXPECT_EQ(animator->CurrentStateName(1), "Swing");
}

TEST_F(AnimatorTest, TriggerIsConsumedByTheTransitionThatTestsIt) {
    animator->SetTrigger("Wave");
    Step();
    EXPECT_EQ(animator->CurrentStateName(), "Wave");
    // Consumed: the any-state transition does not restart Wave, which ends and returns to Idle.
    test::WorldTest::StepSeconds(0.6f);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    // Further frames after the return to Idle: a trigger that was still set would start Wave again
    // here.
    Step(30);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");

    // Reset before a step: nothing happens.
    animator->SetTrigger("Wave");
    animator->ResetTrigger("Wave");
    Step();
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, EventsFireOncePerLoopAtTheirNormalisedTimes) {
    animator->SetFloat("Speed", 1.0f);  // stays in Walk
    // Play enters the state directly instead of waiting for a transition, so the frames below
    // count from time 0.
    animator->Play("Walk");
    // 14 frames are about 0.23 s, just short of the event at 0.25; two more make about 0.27 s.
    Step(14);
    EXPECT_EQ(steps->left, 0);
    Step(2);  // past 0.25 of the 1 s loop
    EXPECT_EQ(steps->left, 1);
    EXPECT_EQ(steps->right, 0);
    StepSeconds(2.7f);  // to 2.97 s
    // LeftStep was passed at 0.25, 1.25 and 2.25 s, which makes three calls by 2.97 s.
    EXPECT_EQ(steps->left, 3);
    EXPECT_EQ(steps->right, 3);

    // One long step passes two loops: each event fires once per loop passed.
    animator->Step(2.0f);
    // The step runs from 2.97 to 4.97 s and passes LeftStep at 3.25 and 4.25, so the count goes
    // from 3 to 5.
    EXPECT_EQ(steps->left, 5);
    EXPECT_EQ(steps->right, 5);

    // Every enabled receiver on the object is called; a disabled one is not.
    auto* second = animator->GetGameObject().AddComponent<AnimTestSteps>();
    // The next second runs from about 4.97 to 5.97 s and passes LeftStep once, at 5.25. The new
    // receiver counts it while the disabled one stays at 5.
    steps->SetEnabled(false);
    StepSeconds(1.0f);
    EXPECT_EQ(second->left, 1);
    EXPECT_EQ(steps->left, 5);
}

TEST_F(AnimatorTest, EventWithoutAReceiverIsReported) {
    // Removes the object's sole receiver, so the LeftStep event at 0.25 finds nobody to call
    // during the half second below.
    Destroy(steps);
    LogCapture log;
    animator->SetFloat("Speed", 1.0f);
    animator->Play("Walk");
    StepSeconds(0.5f);
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning,
                     "The animation event \"LeftStep\" of the state \"Walk\" on \"Player\" has no receiver"));
}

TEST_F(AnimatorTest, LayerWithWeightZeroFiresNoEvents) {
    ASSERT_EQ(animator->LayerCount(), 2);
    EXPECT_EQ(animator->GetLayerIndex("Arms"), 1);
    EXPECT_EQ(animator->GetLayerWeight(1), 0.0f);  // its authored default
    StepSeconds(1.0f);
    EXPECT_EQ(steps->swings, 0);
    // Weights are clamped: 3 is stored as 1. With the layer now weighted, the same one second of
    // play that gave no swings before gives one.
    animator->SetLayerWeight(1, 3.0f);
    EXPECT_EQ(animator->GetLayerWeight(1), 1.0f);
    StepSeconds(1.0f);
    EXPECT_EQ(steps->swings, 1);
    animator->SetLayerWeight(0, 0.0f);  // the first layer always plays in full
    EXPECT_EQ(animator->GetLayerWeight(0), 1.0f);
}

TEST_F(AnimatorTest, MisuseIsLoggedAndSkipped) {
    LogCapture log;
    animator->SetFloat("Sped", 1.0f);
    animator->SetBool("Speed", true);
    // An id that belongs to no parameter is also reported, though its text is not compared below;
    // it is the fourth warning in the count.
    animator->SetTrigger(Animator::StringToHash("Nothing"));
    animator->Play("Run");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "The animator of \"Player\" has no parameter \"Sped\""));
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "The parameter \"Speed\" of the animator of \"Player\" is a Float, not a Bool"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "The animator of \"Player\" has no state \"Run\""));
    // Four wrong calls give exactly four warnings, so none is reported twice and none goes
    // unnoticed.
    EXPECT_EQ(log.Count(LogLevel::Warning), 4u);
    // The SetBool of the wrong type left the float's value alone, and the failed Play left the
    // state alone.
    EXPECT_EQ(animator->GetFloat("Speed"), 0.0f);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, ControllerSetAtRunTimeStartsAfresh) {
    // Moves both the parameter and the state away from their defaults, so that a reset can be told
    // from leaving them as they were.
    animator->SetFloat("Speed", 3.0f);
    Step();
    ASSERT_EQ(animator->CurrentStateName(), "Walk");

    // Built in code and owned by this test. The animator is given the loaded controller again
    // before this local goes out of scope.
    AnimatorController other;
    AnimatorState spin;
    spin.name = "Spin";
    AnimatorLayer layer;
    layer.states = {spin};
    AnimatorParameter turns;
    turns.name = "Turns";
    turns.type = AnimatorParameterType::Int;
    turns.defaultInt = 4;
    other.SetParameters({turns});
    other.SetLayers({layer});
    animator->SetRuntimeAnimatorController(&other);
    // The layer names no default state, so its first state is entered, and this happens without a
    // step.
    EXPECT_EQ(animator->CurrentStateName(), "Spin");
    EXPECT_EQ(animator->GetInteger("Turns"), 4);
    EXPECT_FALSE(animator->HasParameter("Speed"));

    // Going back does not bring back the earlier run: Speed is 0 rather than 3, the state is Idle
    // rather than Walk, and Mood has its authored value.
    animator->SetRuntimeAnimatorController(controller);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_EQ(animator->GetFloat("Speed"), 0.0f);
    EXPECT_EQ(animator->GetInteger("Mood"), 1);
}

TEST_F(AnimatorTest, AnimatorOnAnObjectNotYetAwakeAnswersFromItsController) {
    GameObject* sleeper = GameObject::Create("Sleeper");
    // Deactivated before the animator is added, so that the component does not wake when it is
    // attached.
    sleeper->SetActive(false);
    auto* dormant = sleeper->AddComponent<Animator>();
    // Writes the serialised field directly instead of calling SetRuntimeAnimatorController, so the
    // calls below must find the parameters and states through the field alone.
    ASSERT_TRUE(Registry::SetField(*dormant, "_controller", Ref<AnimatorController>(controller)));
    LogCapture log;
    dormant->SetBool("Carrying", true);
    EXPECT_TRUE(dormant->GetBool("Carrying"));
    EXPECT_EQ(dormant->CurrentStateName(), "Idle");
    // No warning shows that Carrying was recognised as a parameter before the animator had ever
    // woken.
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
    StepSeconds(1.0f);  // inactive: it does not step
    EXPECT_EQ(dormant->CurrentStateName(1), "Swing");
    sleeper->SetActive(true);  // waking keeps what was set before
    Step();
    EXPECT_EQ(dormant->CurrentStateName(1), "Hold");
}

TEST_F(AnimatorTest, DisabledAnimatorDoesNotStepAndKeepsItsState) {
    animator->SetFloat("Speed", 1.0f);
    // The third argument is the normalised time to start from, here the middle of the loop.
    animator->Play("Walk", 0, 0.5f);
    animator->SetEnabled(false);
    StepSeconds(1.0f);
    // Compared exactly: a disabled animator must not advance by even one frame.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    EXPECT_EQ(steps->right, 0);
    animator->SetEnabled(true);
    StepSeconds(0.3f);
    // Play resumes at 0.5 and reaches about 0.8, passing RightStep once. The second spent disabled
    // is not caught up.
    EXPECT_EQ(steps->right, 1);
}

}  // namespace
}  // namespace seaside
