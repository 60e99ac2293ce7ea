// Characters on the real level's navigation mesh and paths: the walker goes round the crates and
// reports its arrival once, callbacks, following the player, walking a path.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/navigation/bezier_path.h"
#include "game/characters/bezier_path_follower.h"
#include "game/characters/character_level_world.h"
#include "game/characters/directional_movement_input_provider.h"
#include "game/characters/follow_target_destination_provider.h"
#include "game/characters/follow_target_direction_provider.h"

namespace seaside {
namespace {

// Drives the level's walker and player frame by frame and checks where they end up, how often
// arrival is reported and that they come to rest. Each test first gives a destination, a follow
// target or a path, then steps the simulation, since movement shows only as frames pass. Distances
// are measured on the ground plane with small tolerances. The later tests attach a follower
// component that steers the character through its controller.
class CharacterWalkerTest : public test::CharacterLevelTest {
protected:
    Vector3 WalkerAt() const { return walker->GetTransform().Position(); }
    // Height is dropped, so a gap of (3, 1, 4) counts as 5 and a raised origin does not spoil a
    // comparison with a target at y = 0.
    static float Flat(const Vector3& a, const Vector3& b) { return glm::length(Vector2{a.x - b.x, a.z - b.z}); }
    // Steps until the walker reports an arrival or the time runs out.
    bool WalkUntilReached(float maxSeconds = 20.0f) {
        // Time becomes frames at 60 a second: the default 20 seconds allows 1200 steps. The check
        // follows the step, so an arrival left from before the call is not seen until one more
        // frame has run.
        for (int frame = 0; frame < static_cast<int>(maxSeconds * 60); ++frame) {
            Step();
            if (walker->ReachedDestination()) return true;
        }
        return false;
    }
};

TEST_F(CharacterWalkerTest, WalksRoundTheCratesAndReportsOnceWithTheCallbackAfterTheEvent) {
    std::vector<std::string> log;
    walker->DestinationReached.Subscribe(SubscriptionKey::Of(&log), [&] { log.push_back("event"); });
    const Vector3 beyond{8, 0, 0};  // the crates lie across the way, x 5 … 11 at z = −4
    walker->SetDestination(beyond, [&] { log.push_back("callback"); });

    bool touchedCrates = false;
    float widest = 0;
    // Steps by hand rather than through WalkUntilReached, because the position must be sampled on
    // every frame of the way.
    for (int frame = 0; frame < 60 * 20 && !walker->ReachedDestination(); ++frame) {
        Step();
        const Vector3 p = WalkerAt();
        // Latches once the walker is inside x 5 to 11 and z -4.5 to -3.5, so a brief crossing
        // still counts.
        touchedCrates = touchedCrates || (std::fabs(p.x - 8) < 3.0f && std::fabs(p.z + 4) < 0.5f);
        widest = std::max(widest, std::fabs(p.x - 8));
    }
    ASSERT_TRUE(walker->ReachedDestination());
    EXPECT_FALSE(touchedCrates);
    EXPECT_GT(widest, 3.0f) << "it should have gone round an end of the crates";
    EXPECT_LT(Flat(WalkerAt(), beyond), 0.2f);
    EXPECT_EQ(walker->CurrentMoveSpeed(), 0.0f);
    // A further second after arrival: a repeated report would add entries to the log and break the
    // exact comparison.
    Step(60);
    EXPECT_EQ(log, (std::vector<std::string>{"event", "callback"}));
}

TEST_F(CharacterWalkerTest, ASecondDestinationBeforeArrivalReplacesTheCallback) {
    int first = 0, second = 0;
    walker->SetDestination({8, 0, 0}, [&] { ++first; });
    Step(30);
    // Proves the first walk is still under way, or the second destination would replace nothing.
    ASSERT_FALSE(walker->ReachedDestination());
    walker->SetDestination({14, 0, -12}, [&] { ++second; });
    ASSERT_TRUE(WalkUntilReached());
    // Half a second more would let a late first callback or a doubled second one show in the
    // counts.
    Step(30);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_LT(Flat(WalkerAt(), {14, 0, -12}), 0.2f);
}

TEST_F(CharacterWalkerTest, TheWalkerFollowsThePlayerAndStandsNearIt) {
    auto* follower = walker->GetGameObject().AddComponent<FollowTargetDestinationProvider>();
    follower->SetController(walker);
    follower->SetSpeedByRemainingDistance(AnimationCurve::Linear(0, 0, 2, 1));
    follower->SetFollowTransform(&player->GetTransform());
    walker->SetStoppingDistance(1.5f);
    HoldStick({-1, 0});
    StepSeconds(1.0f);  // the player walks 5 units west
    ReleaseStick();
    StepSeconds(8.0f);
    const float apart = Flat(WalkerAt(), player->GetTransform().Position());
    // The two bounds bracket the stopping distance of 1.5 by half a unit either way.
    EXPECT_LT(apart, 2.0f);
    EXPECT_GT(apart, 1.0f);
    EXPECT_EQ(walker->MoveIntensity(), 0.0f);
    EXPECT_EQ(walker->CurrentMoveSpeed(), 0.0f);
}

TEST_F(CharacterWalkerTest, ADirectionFollowerWalksUpToItsStoppingDistance) {
    At<DirectionalMovementInputProvider>("PlayerInput")->SetEnabled(false);  // nobody else steers
    GameObject* flag = GameObject::Create("Flag");
    flag->GetTransform().SetPosition({0, 1, 4});
    auto* follower = player->GetGameObject().AddComponent<FollowTargetDirectionProvider>();
    follower->SetController(player);
    follower->SetStoppingDistance(2.0f);
    follower->SetSpeedByRemainingDistance(AnimationCurve::Linear(0, 0.05f, 1, 1));
    follower->SetFollowTransform(&flag->GetTransform());
    StepSeconds(6.0f);
    // The flag at z = 4 less the stopping distance of 2 gives z = 2. The flag's height of 1 must
    // not count: measured in space from feet at height 0, the stop would fall near z = 2.27,
    // outside the tolerance.
    EXPECT_NEAR(PlayerFeet().z, 2.0f, 0.1f);
    EXPECT_EQ(player->MoveIntensity(), 0.0f);
}

TEST_F(CharacterWalkerTest, ThePlayerWalksAPathToTheDesiredDistance) {
    At<DirectionalMovementInputProvider>("PlayerInput")->SetEnabled(false);
    BezierPath path({{0, 0, -8}, {4, 0, -4}, {0, 0, 0}, {-4, 0, 2}});
    auto* follower = player->GetGameObject().AddComponent<BezierPathFollower>();
    follower->SetController(player);
    int arrivals = 0;
    follower->DestinationReached.Subscribe(SubscriptionKey::Of(&arrivals), [&] { ++arrivals; });
    follower->SetPath(&path);
    EXPECT_NEAR(follower->CurrentDistanceOnPath(), 0.0f, 0.05f);
    // Three quarters of the length lies short of the path's end, so stopping at the desired
    // distance differs from running out of path.
    const float desired = path.Length() * 0.75f;
    follower->SetDesiredDistanceOnPath(desired);
    float farthestOff = 0;
    // Runs all 600 frames without leaving at arrival, so a second arrival would be counted and
    // drifting off the path afterwards would be measured.
    for (int frame = 0; frame < 60 * 10; ++frame) {
        Step();
        farthestOff = std::max(farthestOff, Flat(path.GetClosestPointOnPath(PlayerFeet()), PlayerFeet()));
    }
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(player->MoveIntensity(), 0.0f);
    EXPECT_LT(farthestOff, 0.3f) << "the player should keep to the path";
    EXPECT_LT(Flat(PlayerFeet(), path.GetPointAtDistance(desired)), 0.3f);
}

}  // namespace
}  // namespace seaside
