// Pools and travelling objects: reuse, the idle limit, travel cancellation and completion, trails,
// and the returned-while-travelling faults.
#include <gtest/gtest.h>

#include "engine/core/registry.h"
#include "engine/render/trail_renderer.h"

#include "engine/tween/tweens.h"
#include "tests/game/carry/carry_test_world.h"

namespace seaside {
namespace {

// Takes money objects from a pool, sends them travelling and returns them, checking what each
// stage leaves behind. Returned notes must come back clean and in last-in, first-out order, and a
// travel that was cancelled, replaced or cut short by a return must not act on the note's next
// use. Completion counters and arrival records show whether an old tween still reports.
class PooledObjectTest : public test::CarryWorldTest {};

TEST_F(PooledObjectTest, TakingReusesTheLastReturnedObjectAndBeyondTheIdleLimitDestroysIt) {
    // Room for a single idle object, so of two notes out at once, the second one returned is over
    // the limit.
    MoneyObjectPool* pool = CreateMoneyPool(10, /*maxSize=*/1);
    MoneyObject* first = pool->GetObject();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->GetGameObject().ActiveSelf());
    EXPECT_EQ(first->Pool(), pool);
    first->ReturnToPool();
    EXPECT_FALSE(first->GetGameObject().ActiveSelf());
    EXPECT_EQ(pool->GetObject(), first) << "last in, first out";

    MoneyObject* second = pool->GetObject();
    first->ReturnToPool();
    // The reference is made before the return because the raw pointer must not be used once the
    // object is destroyed; the reference then tests false.
    const Ref<MoneyObject> overflow(second);
    second->ReturnToPool();  // one idle already: destroyed
    Step();
    EXPECT_FALSE(overflow) << "returned beyond the idle limit";
    EXPECT_EQ(pool->CountInactive(), 1);
}

TEST_F(PooledObjectTest, ABanknoteLeavesThePoolUprightUnscaledAndWithoutParent) {
    CreateMoneyPool();
    MoneyStack* stack = CreateStack<MoneyStack>("Pile", {3, 0, 0});
    stack->GetGameObject().SetActive(true);
    MoneyObject* note = Note(5);
    // Parent, scale and rotation are all changed first, so a reset that skips one of them shows up
    // below.
    note->GetTransform().SetParent(&stack->GetTransform());
    note->GetTransform().SetLocalScale(Vector3(0.3f));
    note->GetTransform().SetLocalEulerAngles({0, 40, 0});
    note->ReturnToPool();
    MoneyObject* again = MoneyObjectPool::GetPool()->GetObject();
    // Without this the three checks could pass on a fresh note that was never changed.
    ASSERT_EQ(again, note);
    EXPECT_EQ(again->GetTransform().Parent(), nullptr);
    EXPECT_EQ(again->GetTransform().LocalScale(), Vector3(1.0f));
    EXPECT_LT(Quat::Angle(again->GetTransform().LocalRotation(), Quat::Identity), 1e-3f);
}

TEST_F(PooledObjectTest, CancellingCompletesOnlyWhenAskedAndTheTrailFollowsTheTravel) {
    CreateMoneyPool();
    for (const bool complete : {true, false}) {
        SCOPED_TRACE(complete ? "complete" : "stop");
        MoneyObject* note = Note(1);
        auto* trail = note->GetGameObject().AddComponent<TrailRenderer>();
        ASSERT_TRUE(Registry::SetField(*note, "trail", Ref<TrailRenderer>(trail)));
        EXPECT_FALSE(note->TrailEnabled());
        int completions = 0;
        note->BeginAnimation(Tweens::LocalMove(note->GetTransform(), {0, 0, 5}, 1.0f),
                             TweenCallback(SubscriptionKey{}, [&] { ++completions; }));
        EXPECT_TRUE(note->TrailEnabled());
        EXPECT_TRUE(trail->Enabled()) << "the renderer follows the travel";
        Step(3);
        EXPECT_TRUE(note->IsAnimating());
        note->CancelAnimation(complete);
        EXPECT_EQ(completions, complete ? 1 : 0);
        EXPECT_FALSE(note->IsAnimating());
        EXPECT_FALSE(note->TrailEnabled());
        EXPECT_FALSE(trail->Enabled());
        // Longer than the one-second travel, so a tween that survived the cancel would finish here
        // and raise the count late.
        Step(80);
        EXPECT_EQ(completions, complete ? 1 : 0);
    }
}

TEST_F(PooledObjectTest, AnEarlierTweenEndingNeverTouchesTheCurrentTravel) {
    CreateMoneyPool();
    MoneyObject* note = Note(1);
    int first = 0;
    int second = 0;
    note->BeginAnimation(Tweens::LocalMove(note->GetTransform(), {0, 0, 1}, 0.1f),
                         TweenCallback(SubscriptionKey{}, [&] { ++first; }));
    note->BeginAnimation(Tweens::LocalMove(note->GetTransform(), {0, 0, 2}, 1.0f),
                         TweenCallback(SubscriptionKey{}, [&] { ++second; }));
    // Outlasts the first tween's 0.1 s but not the second's 1 s: if the replaced tween still
    // ended, it would clear the travelling state or call back here.
    StepSeconds(0.3f);
    EXPECT_TRUE(note->IsAnimating());
    EXPECT_EQ(first + second, 0);
    StepSeconds(1.0f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_NEAR(note->GetTransform().LocalPosition().z, 2.0f, 1e-4f);
}

TEST_F(PooledObjectTest, AnObjectReturnedWhileTravellingIsReusedUntouchedByItsOldFlight) {
    CreateMoneyPool();
    MoneySingleColumnStack* stack = CreateStack<MoneySingleColumnStack>("Column", {5, 0, 0});
    stack->GetGameObject().SetActive(true);
    CountArrivals(*stack);
    MoneyObject* note = Note(1);
    stack->ReceiveObject(note);
    Step(5);
    ASSERT_TRUE(note->IsAnimating());
    // The holder gives the note up before it goes back to the pool, while its flight is still
    // running.
    stack->GetObject();
    note->ReturnToPool();  // consumed mid-flight

    MoneyObject* reused = Note(2);
    ASSERT_EQ(reused, note);
    // Set by hand and compared exactly afterwards, so a flight still moving the note would pull it
    // off this spot.
    reused->GetTransform().SetPosition({-4, 0, 0});
    StepSeconds(1.5f);
    EXPECT_EQ(reused->GetTransform().Position(), Vector3(-4, 0, 0));
    EXPECT_TRUE(arrivals.empty()) << "the old holder heard an arrival that never happened";
    EXPECT_FALSE(reused->TrailEnabled());
}

}  // namespace
}  // namespace seaside
