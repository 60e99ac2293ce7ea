// InvokeDelayed: one call after a delay of game time, owned by the component's object.
#include "game/framework/invoke_delayed.h"

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/time/time.h"
#include "support/test_world.h"

namespace seaside {
namespace {

// An empty component: the tests need just something attached to a game object whose active state
// and lifetime they can change.
class Owner : public Component {};

class InvokeDelayedTest : public test::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        SceneManager::CreateScene("delayed");
        object = GameObject::Create("owner");
        owner = object->AddComponent<Owner>();
    }

    GameObject* object = nullptr;
    Owner* owner = nullptr;
    // Counted through the captured fixture pointer. The test framework builds a new fixture for
    // each test, so the count starts at zero every time.
    int calls = 0;
};

TEST_F(InvokeDelayedTest, CallsOnceAfterTheDelayAndNeverWithinTheCall) {
    InvokeDelayed(
        owner, [this] { ++calls; }, 0.5f);
    EXPECT_EQ(calls, 0);
    // 0.4 s falls short of the 0.5 s delay. The next step brings the total to 0.6 s, and the 2 s
    // after that would reveal a repeating call.
    StepSeconds(0.4f);
    EXPECT_EQ(calls, 0);
    StepSeconds(0.2f);
    EXPECT_EQ(calls, 1);
    StepSeconds(2.0f);
    EXPECT_EQ(calls, 1);
}

TEST_F(InvokeDelayedTest, AZeroDelayStillWaitsForTheRoutinePhase) {
    InvokeDelayed(
        owner, [this] { ++calls; }, 0.0f);
    EXPECT_EQ(calls, 0);
    Step();
    EXPECT_EQ(calls, 1);
}

TEST_F(InvokeDelayedTest, WaitsInGameTime) {
    Time::SetTimeScale(0.5f);
    InvokeDelayed(
        owner, [this] { ++calls; }, 0.5f);
    StepSeconds(0.8f);  // 0.4 s of game time
    EXPECT_EQ(calls, 0);
    // At half speed this adds 0.2 s of game time, 0.6 s in all. A delay measured in real time
    // would have ended during the 0.8 s step.
    StepSeconds(0.4f);
    EXPECT_EQ(calls, 1);
    // The scale is set through a static call, not on the fixture, so it is put back for whatever
    // runs next.
    Time::SetTimeScale(1.0f);
}

TEST_F(InvokeDelayedTest, IsDroppedWhenTheObjectIsDeactivatedOrDestroyed) {
    InvokeDelayed(
        owner, [this] { ++calls; }, 0.2f);
    // No step runs between the two calls, so the deactivation itself ends the wait, not a frame
    // spent inactive.
    object->SetActive(false);
    object->SetActive(true);
    StepSeconds(1.0f);
    EXPECT_EQ(calls, 0) << "deactivation stops the routine for good";

    InvokeDelayed(
        owner, [this] { ++calls; }, 0.2f);
    Destroy(object);
    StepSeconds(1.0f);
    EXPECT_EQ(calls, 0);
}

TEST_F(InvokeDelayedTest, WithoutARunnableOwnerNothingStartsAndTheMisuseIsLogged) {
    LogCapture log;
    EXPECT_FALSE(InvokeDelayed(
        nullptr, [this] { ++calls; }, 0.1f));
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);

    object->SetActive(false);
    EXPECT_FALSE(InvokeDelayed(
        owner, [this] { ++calls; }, 0.1f));
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    // Reactivating the object and waiting past 0.1 s shows that the refused calls were not kept
    // for later.
    object->SetActive(true);
    StepSeconds(0.5f);
    EXPECT_EQ(calls, 0);
}

// The object lifecycle cases are those of PlayableWiredEvent (game_event_test.cpp), which uses it.
TEST_F(InvokeDelayedTest, UnlessDestroyedOutlivesADeactivationAndNeedsAnOwner) {
    InvokeDelayedUnlessDestroyed(owner, TweenCallback(SubscriptionKey::Of(this), [this] { ++calls; }), 0.2f);
    object->SetActive(false);
    StepSeconds(0.1f);
    object->SetActive(true);
    EXPECT_EQ(calls, 0) << "never within the call, nor before the delay";
    // Steps add up to 0.3 s, with 0.2 s of them after the reactivation, so the test leaves open
    // whether inactive time counts.
    StepSeconds(0.2f);
    EXPECT_EQ(calls, 1);

    LogCapture log;
    EXPECT_FALSE(InvokeDelayedUnlessDestroyed(nullptr, TweenCallback(SubscriptionKey::Of(this), [this] { ++calls; }),
                                              0.1f)
                     .IsActive());
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    StepSeconds(0.5f);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace seaside
