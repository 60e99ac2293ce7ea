// A queue of bodies that follow the queue's path: places as distances along it, serving in order,
// and an actor given the distance at which it already stands (it still arrives, once).
#include <gtest/gtest.h>

#include "queue_test_world.h"

namespace seaside {
namespace {

class PathQueueTest : public test::QueueTest {
protected:
    void SetUp() override {
        QueueTest::SetUp();
        Floor();
        queue = MakeQueue<test::PathQueue>();
    }
    test::PathQueue* queue = nullptr;
};

TEST_F(PathQueueTest, ActorsMoveUpAlongThePathAndAreServedInOrder) {
    // Standing behind one another at the path's start, they take places 0, 1 and 2.
    test::PathActor* a = MakePathActor("A", {0, 0, -4});
    test::PathActor* b = MakePathActor("B", {0, 0, -6});
    test::PathActor* c = MakePathActor("C", {0, 0, -8});
    Step();
    for (test::PathActor* actor : {a, b, c}) queue->Join(actor);
    EXPECT_EQ(a->PathFollower()->Path(), &path) << "put on the queue's path";
    ASSERT_TRUE(StepUntil([&] { return Logged("act A"); }));
    EXPECT_NEAR(a->PathFollower()->CurrentDistanceOnPath(), PathLength - 0.001f, 1e-4f);
    ASSERT_TRUE(StepUntil([&] { return b->PathFollower()->HasReachedDesiredDistance(); }));
    EXPECT_NEAR(b->PathFollower()->CurrentDistanceOnPath(), PathLength - 3.001f, 1e-4f);
    EXPECT_NEAR(c->PathFollower()->DesiredDistanceOnPath(), PathLength - 6.001f, 1e-4f);

    ASSERT_TRUE(StepUntil([&] { return Logged("act C"); }));
    EXPECT_NEAR(c->PathFollower()->CurrentDistanceOnPath(), PathLength - 0.001f, 1e-4f);
    EXPECT_NEAR(Feet(c).z, Place(0).z, 0.3f);
    EXPECT_EQ(log, (test::QueueLog{"act A", "leave A", "act B", "leave B", "act C"}));
    EXPECT_FALSE(a->GetGameObject().ActiveSelf());
}

TEST_F(PathQueueTest, ADistanceTheActorStandsAtArrivesOnceInTheNextFrame) {
    test::PathActor* a = MakePathActor("A", {0, 0, 0});
    a->PathFollower()->SetPath(&path);
    int arrivals = 0;
    a->DestinationReached.Subscribe(SubscriptionKey::Of(this), [&] { ++arrivals; });
    Step();
    a->UpdateDistanceOnPath(a->PathFollower()->CurrentDistanceOnPath());
    EXPECT_EQ(arrivals, 0) << "never inside the call";
    Step();
    EXPECT_EQ(arrivals, 1);
    Step(30);
    EXPECT_EQ(arrivals, 1);

    // A new distance before the due report replaces it: one arrival, when the follower gets there.
    a->UpdateDistanceOnPath(a->PathFollower()->CurrentDistanceOnPath());
    a->UpdateDistanceOnPath(a->PathFollower()->CurrentDistanceOnPath() + 2.0f);
    Step();
    EXPECT_EQ(arrivals, 1);
    ASSERT_TRUE(StepUntil([&] { return arrivals == 2; }, 5.0f));
    Step(30);
    EXPECT_EQ(arrivals, 2);
}

TEST_F(PathQueueTest, AnActorAlreadyOnTheFrontWhenItJoinsIsServed) {
    // Join and the routine both give it the distance it stands at: each leads to an arrival.
    test::PathActor* a = MakePathActor("A", {0, 0, 0});
    a->actSeconds = 0;
    BezierPathFollower* follower = a->PathFollower();
    follower->SetPath(&path);
    follower->SetDesiredDistanceOnPath(queue->GetActorDistanceByIndex(0));  // other code walks it there
    ASSERT_TRUE(StepUntil([&] { return follower->HasReachedDesiredDistance(); }));
    queue->Join(a);
    ASSERT_TRUE(StepUntil([&] { return Logged("leave A"); }, 5.0f));
    EXPECT_EQ(log, (test::QueueLog{"act A", "leave A"}));
}

}  // namespace
}  // namespace seaside
