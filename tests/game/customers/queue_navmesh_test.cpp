// A queue of walkers on the navigation mesh: places along the path, serving in order as the front
// leaves, pausing at its two points, re-joining, facing on arrival, and actors that vanish.
#include <gtest/gtest.h>

#include "queue_test_world.h"

namespace seaside {
namespace {

// Runs the queue with actors that walk by NavMeshAgent. Place 0 is the front and higher places lie
// further back. Tests step once before joining, so that the new actors have had a first frame,
// then watch the shared log of "act" and "leave" entries.
class NavQueueTest : public test::QueueTest {
protected:
    void SetUp() override {
        QueueTest::SetUp();
        NavWorld();
        queue = MakeQueue<test::NavQueue>();
    }
    // Measures on the ground plane, so the height of the actor's body does not count against it.
    float FromPlace(const test::NavActor* actor, int place) const {
        return FlatDistance(actor->GetTransform().Position(), Place(place));
    }
    test::NavQueue* queue = nullptr;
};

TEST_F(NavQueueTest, PlacesLieSpacingApartBackFromTheFrontAndBunchUpAtThePathsStart) {
    BezierPath tenUnits{{{0, 0, 0}, {10, 0, 0}}};
    queue->SetQueuePath(&tenUnits);
    // The front lies 0.001 short of the path's end and places are 3 apart, so place 2 is at 9.999
    // - 6 = 3.999. Place 4 would be at -2.001: the distance is reported unclamped, but the
    // position stops at the path's start, x = 0.
    const struct {
        int index;
        float distance;
        float x;
    } cases[] = {{0, 9.999f, 9.999f}, {1, 6.999f, 6.999f}, {2, 3.999f, 3.999f},
                 {3, 0.999f, 0.999f}, {4, -2.001f, 0.0f},  {7, -11.001f, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_NEAR(queue->GetActorDistanceByIndex(c.index), c.distance, 1e-4f);
        EXPECT_NEAR(queue->GetActorPositionByIndex(c.index).x, c.x, 1e-3f);
        EXPECT_NEAR(queue->GetActorDirectionByIndex(c.index).x, 1.0f, 1e-4f);  // toward the front
    }
}

TEST_F(NavQueueTest, ServesInJoinOrderAndTheOthersMoveUpAsTheFrontLeaves) {
    test::NavActor* a = MakeNavActor("A", {-8, 0, -6});
    test::NavActor* b = MakeNavActor("B", {-8, 0, -3});
    test::NavActor* c = MakeNavActor("C", {-8, 0, 0});
    Step();
    queue->Join(a);
    queue->Join(b);
    queue->Join(c);
    // B and C start nearer to the front's side of the field or further from it, but the order of
    // the Join calls alone decides who acts first.
    ASSERT_TRUE(StepUntil([&] { return Logged("act A"); }));
    EXPECT_LT(FromPlace(a, 0), 0.1f);
    EXPECT_EQ(queue->CurrentActor(), a);
    EXPECT_EQ(queue->preparations, 1);
    // B and C walked to the places behind A; none of them acted.
    ASSERT_TRUE(StepUntil([&] { return FromPlace(c, 2) < 0.1f; }));
    EXPECT_LT(FromPlace(b, 1), 0.1f);

    ASSERT_TRUE(StepUntil([&] { return Logged("act B"); }));
    EXPECT_LT(FromPlace(b, 0), 0.1f) << "B moved up to the front";
    EXPECT_LT(FromPlace(c, 1), 0.1f) << "C moved up with it";
    ASSERT_TRUE(StepUntil([&] { return Logged("act C"); }));
    Step(120);
    // The extra 120 frames before this give a wrong second service time to appear; the exact log
    // would then differ.
    EXPECT_EQ(log, (test::QueueLog{"act A", "leave A", "act B", "leave B", "act C", "leave C"}));
    EXPECT_FALSE(queue->HasActors());
    EXPECT_GT(FlatDistance(a->GetTransform().Position(), {0, 0, 4}), 5.0f) << "A walked off to the exit";
}

TEST_F(NavQueueTest, TheDelaysSpaceArrivalActionAndTheNextHead) {
    test::NavActor* a = MakeNavActor("A", {-4, 0, -2});
    // B starts on its own waiting place, so its walk cannot add to the measured times.
    test::NavActor* b = MakeNavActor("B", Place(1));
    a->actSeconds = 1.0f;
    // The three delays differ from each other and from the 1 s action, so two of them swapped
    // would be noticed.
    queue->SetDelayAfterActorReachesDestination(0.5f);
    queue->SetDelayAfterActorFinishesActing(0.4f);
    queue->SetDelayAfterActorLeavesQueue(0.3f);
    int arrivedFrame = -1, startedFrame = -1, finishedFrame = -1;
    int frame = 0;
    a->DestinationReached.Subscribe(SubscriptionKey::Of(this), [&] {
        // Only the first arrival counts. The handlers read `frame` by reference, so an event
        // raised inside Step is stamped with the same index that the loop uses after it.
        if (arrivedFrame < 0) arrivedFrame = frame;
    });
    a->ActionStarted.Subscribe(SubscriptionKey::Of(this), [&] { startedFrame = frame; });
    a->ActionFinished.Subscribe(SubscriptionKey::Of(this), [&] { finishedFrame = frame; });
    Step();
    queue->Join(a);
    queue->Join(b);
    int leftFrame = -1, nextFrame = -1;
    // Ends as soon as B becomes the head, or after 1200 frames so that a stuck queue fails the
    // assertions below instead of hanging.
    for (frame = 0; frame < 60 * 20 && nextFrame < 0; ++frame) {
        Step();
        if (leftFrame < 0 && Logged("leave A")) leftFrame = frame;
        if (queue->CurrentActor() == b) nextFrame = frame;
    }
    ASSERT_GE(arrivedFrame, 0);
    ASSERT_GE(nextFrame, 0);
    EXPECT_NEAR((startedFrame - arrivedFrame) * test::FrameTime, 0.5f, 0.05f);
    EXPECT_NEAR((finishedFrame - startedFrame) * test::FrameTime, 1.0f, 0.05f);
    EXPECT_NEAR((leftFrame - finishedFrame) * test::FrameTime, 0.4f, 0.05f);
    EXPECT_NEAR((nextFrame - leftFrame) * test::FrameTime, 0.3f, 0.05f);
}

TEST_F(NavQueueTest, APausedQueueLetsTheHeadWalkUpButNotActUntilResumed) {
    test::NavActor* a = MakeNavActor("A", {-6, 0, -6});
    queue->SetIsPaused(true);
    Step();
    queue->Join(a);
    ASSERT_TRUE(StepUntil([&] { return FromPlace(a, 0) < 0.1f; }));
    // The frames spent paused at the front let the arrival delay run out, which is why two steps
    // are enough after resuming.
    Step(60);
    EXPECT_EQ(queue->preparations, 0) << "held before its preparation";
    EXPECT_TRUE(log.empty());
    queue->SetIsPaused(false);
    Step(2);
    EXPECT_EQ(queue->preparations, 1);
    EXPECT_EQ(log, test::QueueLog{"act A"}) << "acts within a frame: the arrival delay had passed";
}

TEST_F(NavQueueTest, PausingDuringThePreparationHoldsTheActionAtTheSecondPoint) {
    test::NavActor* a = MakeNavActor("A", Place(0));
    // Pausing from inside the preparation comes too late for the first hold, so only the check
    // between preparation and action can stop the actor.
    queue->onBeforeActs = [&] { queue->SetIsPaused(true); };
    Step();
    queue->Join(a);
    ASSERT_TRUE(StepUntil([&] { return queue->preparations == 1; }));
    Step(60);
    EXPECT_TRUE(log.empty());
    queue->SetIsPaused(false);
    Step(2);
    EXPECT_EQ(log, test::QueueLog{"act A"});
    // Resuming goes on to the action without preparing again.
    EXPECT_EQ(queue->preparations, 1);
}

TEST_F(NavQueueTest, AnActorStandingOnTheFrontWhenItJoinsIsServed) {
    // Join and the routine both send it to the spot it stands on: one arrival, then its turn.
    test::NavActor* a = MakeNavActor("A", Place(0));
    a->actSeconds = 0;  // finishes inside Act
    // Keeps the actor on the front after it leaves, so each later Join again asks it to walk
    // nowhere.
    a->leaveToExit = false;
    int arrivals = 0;
    a->DestinationReached.Subscribe(SubscriptionKey::Of(this), [&] { ++arrivals; });
    Step();
    queue->Join(a);
    ASSERT_TRUE(StepUntil([&] { return Logged("leave A"); }, 5.0f));
    EXPECT_EQ(arrivals, 1);

    // Left where it stood, it joins again and is served again; joined twice, it is served twice.
    queue->Join(a);
    // One service writes two entries, so 4 means a second service and 8 below means two more, one
    // for each of the paired Join calls.
    ASSERT_TRUE(StepUntil([&] { return log.size() == 4; }, 5.0f));
    queue->Join(a);
    queue->Join(a);
    ASSERT_TRUE(StepUntil([&] { return log.size() == 8; }, 5.0f));
    EXPECT_EQ(log, (test::QueueLog{"act A", "leave A", "act A", "leave A", "act A", "leave A", "act A",
                                   "leave A"}));
}

TEST_F(NavQueueTest, AnActorJoiningWhileTheLastOneWalksAwayWaitsOnePlaceBackThenMovesUp) {
    test::NavActor* a = MakeNavActor("A", Place(0));
    test::NavActor* b = MakeNavActor("B", {-6, 0, -6});
    a->actSeconds = 0;
    // Keeps the queue busy with the departed A long enough for B to join in between.
    queue->SetDelayAfterActorLeavesQueue(2.0f);
    Step();
    queue->Join(a);
    ASSERT_TRUE(StepUntil([&] { return Logged("leave A"); }, 5.0f));
    queue->Join(b);
    // Read before any step, so this is the place that Join itself gave. B gets place 1 although A
    // has already left, and is sent to place 0 when its turn comes.
    EXPECT_LT(FlatDistance(b->CharacterController()->Agent()->Destination(), Place(1)), 0.01f);
    ASSERT_TRUE(StepUntil([&] { return Logged("act B"); }));
    EXPECT_LT(FromPlace(b, 0), 0.1f);
}

TEST_F(NavQueueTest, OnArrivalTheActorTurnsAlongThePathButNotBeforeAQueueGaveAFacing) {
    test::NavActor* a = MakeNavActor("A", {-6, 0, 0});
    CharacterControllerDestination* controller = a->CharacterController();
    const Quaternion start = Quat::LookRotation({1, 0, 0});
    // Facing x is at right angles to the walk along z and to the queue's path, so a turn from
    // either cause would show.
    a->GetTransform().SetRotation(start);
    Step();
    controller->SetDestination({-6, 0, 3});  // other code of the actor sends it
    ASSERT_TRUE(StepUntil([&] { return controller->ReachedDestination(); }));
    // Longer than a turn takes, so one that had started on arrival would be visible by now.
    Step(30);
    EXPECT_FALSE(a->HasStandingRotation());
    EXPECT_LT(Quat::Angle(a->GetTransform().Rotation(), start), 0.01f) << "no facing yet: no turn";

    a->actSeconds = -1;  // stays at the front
    queue->Join(a);
    ASSERT_TRUE(StepUntil([&] { return Logged("act A"); }));
    Step(30);  // the turn takes 0.2 s
    EXPECT_NEAR(a->GetTransform().Forward().z, 1.0f, 1e-3f) << "facing the front, along the path";
}

TEST_F(NavQueueTest, ActorsDestroyedWhileWaitingOrBeingServedDoNotHoldTheQueue) {
    test::NavActor* a = MakeNavActor("A", {-6, 0, -6});
    test::NavActor* b = MakeNavActor("B", {-6, 0, -3});
    test::NavActor* c = MakeNavActor("C", {-6, 0, 0});
    test::NavActor* d = MakeNavActor("D", {-6, 0, 3});
    a->actSeconds = -1;  // never finishes by itself
    Step();
    for (test::NavActor* actor : {a, b, c, d}) queue->Join(actor);
    ASSERT_TRUE(StepUntil([&] { return Logged("act A"); }));
    // Both go in the same frame, so the queue must give up on the acting A and also pass over B,
    // which was next in line.
    Destroy(&b->GetGameObject());  // waiting
    Destroy(&a->GetGameObject());  // acting
    ASSERT_TRUE(StepUntil([&] { return queue->CurrentActor() == c; }, 5.0f));
    Destroy(&c->GetGameObject());  // on its way to the front
    ASSERT_TRUE(StepUntil([&] { return Logged("leave D"); }));
    // A has no "leave" entry because it was destroyed while acting, and neither B nor C got as far
    // as acting.
    EXPECT_EQ(log, (test::QueueLog{"act A", "act D", "leave D"}));
}

TEST_F(NavQueueTest, AnActorSwitchedOffOnItsWayToTheFrontWalksOnWhenSwitchedBackOn) {
    test::NavActor* a = MakeNavActor("A", {-6, 0, -6});
    Step();
    queue->Join(a);
    Step(30);
    // After 30 frames A is still under way, so the switch interrupts a walk. The queue must
    // neither drop it nor take the stop for an arrival.
    a->GetGameObject().SetActive(false);
    Step(5);
    a->GetGameObject().SetActive(true);
    ASSERT_TRUE(StepUntil([&] { return Logged("act A"); }));
    EXPECT_LT(FromPlace(a, 0), 0.1f);
}

TEST_F(NavQueueTest, AnActorWhoseAgentIsOffIsNotServedWhereItNeverWent) {
    test::NavActor* a = MakeNavActor("A", {-6, 0, -6});
    CharacterControllerDestination* controller = a->CharacterController();
    Step();
    controller->SetDestination({-6, 0, -6});  // where it stands: arrives with nothing left to walk
    ASSERT_TRUE(StepUntil([&] { return controller->ReachedDestination(); }, 2.0f));
    // The controller still reports the earlier arrival at this point. With its agent off it cannot
    // take the new destination, so that old report must not pass for reaching the front.
    controller->Agent()->SetEnabled(false);
    queue->Join(a);  // the agent refuses the front place (and logs why)
    Step(120);
    EXPECT_TRUE(log.empty());
    // The actor keeps its turn as head: it is neither served from afar nor skipped.
    EXPECT_EQ(queue->CurrentActor(), a) << "still waiting for it to arrive";
}

}  // namespace
}  // namespace seaside
