// Target followers (one follow routine at a time, its wait by mode, slowing by the curve) and the
// path follower (its guide point, arrival at the desired distance, a desired distance behind it).
#include <gtest/gtest.h>

#include "engine/navigation/bezier_path.h"
#include "game/characters/bezier_path_follower.h"
#include "game/characters/camera_looker.h"
#include "game/characters/follow_target_destination_provider.h"
#include "game/characters/follow_target_direction_provider.h"
#include "character_test_world.h"

namespace seaside {
namespace {

// Counts its follow steps.
class CountingFollower : public FollowTargetProviderBase {
public:
    // Raised once per follow step; tests set it back to 0 to count from a chosen moment.
    int steps = 0;
    using FollowTargetProviderBase::GetInitialWaitInstruction;

protected:
    // Moves nothing, so the count shows the timing of the base class's routine alone.
    void Provide() override { ++steps; }
};

// Adds to the character world a floor and a bare target transform, which tests place where the
// follower should go. The followers themselves are made in each test, because their kind and
// settings differ.
class FollowersTest : public test::CharacterTest {
protected:
    void SetUp() override {
        CharacterTest::SetUp();
        Floor();
        target = &GameObject::Create("Target")->GetTransform();
    }
    Transform* target = nullptr;
};

TEST_F(FollowersTest, StartingAgainReplacesTheRunningRoutine) {
    auto* follower = GameObject::Create("Follower")->AddComponent<CountingFollower>();
    Step();  // first frame: starts on its own
    EXPECT_TRUE(follower->IsProviding());
    // With the start made in the first frame this makes three. If an earlier routine kept running,
    // the ten frames below would give 20 or 30 steps instead of 10.
    follower->StartProviding();
    follower->StartProviding();
    follower->steps = 0;
    Step(10);
    EXPECT_EQ(follower->steps, 10) << "one step per frame: no second routine left running";
    follower->StopProviding();
    Step(5);
    EXPECT_EQ(follower->steps, 10);
    EXPECT_FALSE(follower->IsProviding());
}

TEST_F(FollowersTest, TheWaitFollowsTheModeFromTheNextWaitOn) {
    auto* follower = GameObject::Create("Follower")->AddComponent<CountingFollower>();
    Step();
    EXPECT_EQ(follower->WaitInstruction().kind, WaitKind::None);  // every frame
    follower->SetUpdateInterval(0.5f);
    EXPECT_EQ(follower->WaitInstruction().kind, WaitKind::None);  // not in interval mode: unchanged
    // The 0.5 s set earlier had no effect in the every-frame mode but was kept, and it applies as
    // soon as the mode changes.
    follower->SetUpdateMode(FollowTargetProviderBase::TargetUpdateMode::PerInterval);
    EXPECT_EQ(follower->WaitInstruction().kind, WaitKind::Seconds);
    EXPECT_DOUBLE_EQ(follower->WaitInstruction().seconds, 0.5);
    Step();  // the wait begun before the switch ends
    follower->steps = 0;
    StepSeconds(2.0f);
    // Two seconds hold four waits of 0.5 s; the tolerance of one covers where the first wait
    // begins and rounding to whole frames.
    EXPECT_NEAR(follower->steps, 4, 1);
    follower->SetUpdateMode(FollowTargetProviderBase::TargetUpdateMode::EveryPhysicsStep);
    EXPECT_EQ(follower->GetInitialWaitInstruction().kind, WaitKind::FixedStep);
}

TEST_F(FollowersTest, DirectionFollowerSlowsByTheCurveAndStandsWhereItFallsTo005) {
    CharacterControllerDirection* walker = Walker({0, 0, 0}, "Follower");
    auto* follower = walker->GetGameObject().AddComponent<FollowTargetDirectionProvider>();
    follower->SetController(walker);
    follower->SetStoppingDistance(1.0f);
    // Rises from 0.05 at distance 0 to 1 at distance 2, for example 0.525 at 1, so the walker
    // slows on the last stretch and meets the standing value only at its end.
    follower->SetSpeedByRemainingDistance(AnimationCurve::Linear(0, 0.05f, 2, 1));
    follower->SetFollowTransform(target);
    target->SetPosition({0, 1, 6});  // level with the body's centre
    Step(60 * 10);
    EXPECT_EQ(walker->MoveIntensity(), 0.0f);
    // The target is at z = 6 and the stopping distance is 1, which leaves the feet at 5.
    EXPECT_NEAR(Feet(walker).z, 5.0f, 0.05f);  // stopped at the stopping distance
    EXPECT_NEAR(walker->MoveDirection().z, 1.0f, 1e-4f);
}

TEST_F(FollowersTest, DirectionFollowerMovesSlowerTowardATargetHighAbove) {
    CharacterControllerDirection* walker = Walker({0, 0, 0}, "Follower");
    auto* follower = walker->GetGameObject().AddComponent<FollowTargetDirectionProvider>();
    follower->SetController(walker);
    // Constant over the whole range, so any slowing in this test comes from the target's height
    // and not from the curve.
    follower->SetSpeedByRemainingDistance(AnimationCurve::Constant(0, 100, 1));
    follower->SetFollowTransform(target);
    target->SetPosition({0, 1 + 8, 6});  // offset (0, 8, 6): 0.6 of it horizontal
    Step();  // the first follow step runs at the first frame, before anything moved
    // The offset is 10 long and 6 of that is horizontal. The direction keeps this 0.6 and is not
    // stretched back to 1, while the reported speed stays at the full 5.
    EXPECT_NEAR(walker->MoveDirection().z, 0.6f, 1e-3f);
    EXPECT_NEAR(walker->CurrentMoveSpeed(), 5.0f, 1e-4f);
    const float z = Feet(walker).z;
    Step();
    // 0.6 × 5 over one frame of 1/60 s is 0.05 units.
    EXPECT_NEAR(Feet(walker).z - z, 0.6f * 5.0f * test::FrameTime, 2e-3f);
    EXPECT_EQ(walker->MoveDirection().y, 0.0f);
}

TEST_F(FollowersTest, DestinationFollowerWalksToTheTargetAndStandsWhenTheCurveFalls) {
    Ground({0, 0, 0}, {20, 1, 20});
    Surface();
    NavMeshAgent* agent = Agent({-5, 0, 0});
    auto* walker = agent->GetGameObject().AddComponent<CharacterControllerDestination>();
    walker->SetAgent(agent);
    walker->SetBaseMoveSpeed(3.0f);
    // Here the stopping distance belongs to the walker's controller; the direction follower above
    // holds its own.
    walker->SetStoppingDistance(1.0f);
    auto* follower = agent->GetGameObject().AddComponent<FollowTargetDestinationProvider>();
    follower->SetController(walker);
    follower->SetSpeedByRemainingDistance(AnimationCurve::Linear(0, 0, 1, 1));
    follower->SetFollowTransform(target);
    target->SetPosition({5, 0, 0});
    // About nine units at 3 a second take three seconds plus the slower end, so eight seconds are
    // enough to come to rest.
    Step(60 * 8);
    EXPECT_EQ(walker->MoveIntensity(), 0.0f);
    EXPECT_EQ(agent->Speed(), 0.0f);
    EXPECT_LT(FlatDistance(Position(agent), {5, 0, 0}), 1.1f);
    // With the bound above, this holds the agent to a narrow ring around the stopping distance: it
    // neither gives up early nor runs up to the target.
    EXPECT_GT(FlatDistance(Position(agent), {5, 0, 0}), 0.9f);
}

// Puts a path follower on a direction-driven walker and counts its arrival reports. Tests assign
// the path themselves, then set a desired distance along it and compare the follower's guide
// distance with where the body stands.
class PathFollowerTest : public FollowersTest {
protected:
    void SetUp() override {
        FollowersTest::SetUp();
        walker = Walker({0, 0, 0}, "Queue actor");
        follower = walker->GetGameObject().AddComponent<BezierPathFollower>();
        follower->SetController(walker);
        follower->DestinationReached.Subscribe(SubscriptionKey::Of(this), [this] { ++arrivals; });
    }
    // A straight run of 10 along z from the origin, so a distance on the path can be read directly
    // as a z position.
    BezierPath path{{{0, 0, 0}, {0, 0, 10}}};
    CharacterControllerDirection* walker = nullptr;
    BezierPathFollower* follower = nullptr;
    int arrivals = 0;
};

TEST_F(PathFollowerTest, WalksAlongThePathToTheDesiredDistanceAndReportsOnce) {
    follower->SetPath(&path);
    EXPECT_NEAR(follower->CurrentDistanceOnPath(), 0.0f, 1e-4f);
    follower->SetDesiredDistanceOnPath(6.0f);
    EXPECT_FALSE(follower->HasReachedDesiredDistance());
    // Six units at 5 a second take about 1.2 s; the rest of the three seconds would show a
    // repeated report.
    Step(60 * 3);
    EXPECT_TRUE(follower->HasReachedDesiredDistance());
    EXPECT_EQ(arrivals, 1);
    // The guide point lands exactly on the desired distance, while the body that walks after it is
    // only held to within 0.2.
    EXPECT_EQ(follower->CurrentDistanceOnPath(), 6.0f);
    EXPECT_EQ(walker->MoveIntensity(), 0.0f);
    EXPECT_NEAR(Feet(walker).z, 6.0f, 0.2f);
}

TEST_F(PathFollowerTest, DesiredDistanceEqualToTheCurrentOneArrivesAtOnceWithoutAReport) {
    follower->SetPath(&path);
    follower->SetDesiredDistanceOnPath(follower->CurrentDistanceOnPath());
    EXPECT_TRUE(follower->HasReachedDesiredDistance());
    // Already being there counts as reached but not as an arrival, and these frames show that no
    // report follows late.
    Step(5);
    EXPECT_EQ(arrivals, 0);
}

TEST_F(PathFollowerTest, DesiredDistanceBehindJumpsTheGuideBackAndReportsInTheNextFrame) {
    follower->SetPath(&path);
    follower->SetDesiredDistanceOnPath(8.0f);
    Step(60);
    // Makes sure the guide is well past 1, so the next request really lies behind it.
    ASSERT_GT(follower->CurrentDistanceOnPath(), 3.0f);
    follower->SetDesiredDistanceOnPath(1.0f);
    EXPECT_FALSE(follower->HasReachedDesiredDistance());
    Step();
    // Walking back at 5 units a second would cover less than 0.1 in this frame, so an exact 1
    // means the guide was set there directly.
    EXPECT_EQ(follower->CurrentDistanceOnPath(), 1.0f);
    EXPECT_TRUE(follower->HasReachedDesiredDistance());
    // The one report belongs to the second request: the trip to 8 needs about 1.6 s and was
    // replaced after one.
    EXPECT_EQ(arrivals, 1);
}

TEST_F(PathFollowerTest, CameraLookerFacesTheMainCamera) {
    Camera* camera = MainCamera(0);
    auto* looker = GameObject::Create("Label")->AddComponent<CameraLooker>();
    Step();
    const Vector3 toCamera = glm::normalize(camera->GetTransform().Position() - looker->GetTransform().Position());
    // Both vectors have length 1, so their product is 1 only when they point the same way. The
    // camera is 10 up and 10 back, so the label has to tilt as well as turn.
    EXPECT_NEAR(glm::dot(looker->GetTransform().Forward(), toCamera), 1.0f, 1e-4f);
}

}  // namespace
}  // namespace seaside
