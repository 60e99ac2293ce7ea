// Agents on a navigation mesh: walking around obstacles, answering paths over frames, stopping,
// unreachable destinations, agents placed off the mesh, enabling and disabling, rebuilding.
#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/navigation/navigation_fixture.h"

namespace seaside {
namespace {

using test::NavigationTest;

TEST_F(NavigationTest, WalkerGoesAroundAnObstacleToItsDestination) {
    Ground({0, 0, 0}, {20, 1, 20});
    // Centred on the origin, the wall covers x from -5 to 5 and z from -0.5 to 0.5, the same
    // limits the loop tests. The straight way along x = 0 would run right through it.
    Obstacle({0, 1, 0}, {10, 2, 1});  // a wall across the straight line
    Surface();
    NavMeshAgent* agent = Agent({0, 0, -5});
    ASSERT_TRUE(agent->SetDestination({0, 0, 5}));

    float widest = 0;
    bool enteredWall = false;
    // The limit of 1200 steps makes a stuck agent fail the checks below instead of hanging the
    // test. The frame == 0 part makes sure that at least one step is taken.
    for (int frame = 0; frame < 60 * 20 && (agent->PathPending() || agent->HasPath() || frame == 0);
         ++frame) {
        Step();
        const Vector3 p = Position(agent);
        widest = std::max(widest, std::fabs(p.x));
        enteredWall = enteredWall || (std::fabs(p.x) < 5.0f && std::fabs(p.z) < 0.5f);
    }
    // Arriving clears the path, so having none left together with the position check means the
    // walk was completed and not given up on the way.
    EXPECT_FALSE(agent->HasPath());
    EXPECT_LT(FlatDistance(Position(agent), {0, 0, 5}), 0.1f);
    EXPECT_FALSE(enteredWall);
    EXPECT_GT(widest, 5.0f) << "the agent should have walked round the end of the wall";
}

TEST_F(NavigationTest, PathIsAnsweredInALaterPhaseThanTheRequestAndTheStoppedAgentReadsZero) {
    Ground({0, 0, 0}, {20, 1, 20});
    Surface();
    NavMeshAgent* agent = Agent({-5, 0, 0});
    // The agent should halt half a unit short, near x = 4.5, which is why the later checks measure
    // 0.5 from the destination and not 0.
    agent->SetStoppingDistance(0.5f);
    agent->SetDestination({5, 0, 0});
    EXPECT_TRUE(agent->PathPending());  // never answered inside the call
    EXPECT_FALSE(agent->HasPath());
    EXPECT_NEAR(agent->RemainingDistance(), 10.0f, 0.01f);  // the straight estimate while pending
    const Vector3 start = Position(agent);

    EXPECT_EQ(start.x, -5.0f);  // placed on the mesh where it stood
    Step();
    EXPECT_FALSE(agent->PathPending());
    EXPECT_TRUE(agent->HasPath());
    // Now the distance comes from the answered path. The tolerance is wider than for the estimate
    // because the agent may already have moved during the step.
    EXPECT_NEAR(agent->RemainingDistance(), 10.0f, 0.2f);

    ASSERT_TRUE(WalkUntilStopped(agent));
    EXPECT_LE(agent->RemainingDistance(), 0.5f);
    EXPECT_EQ(agent->Velocity(), Vector3(0, 0, 0));  // exactly
    const Vector3 stopped = Position(agent);
    EXPECT_NEAR(FlatDistance(stopped, {5, 0, 0}), 0.5f, 0.1f);
    // More steps after the stop show that the agent neither drifts nor sets off again for the last
    // half unit.
    Step(10);
    EXPECT_EQ(agent->Velocity(), Vector3(0, 0, 0));
    EXPECT_LT(FlatDistance(Position(agent), stopped), 0.01f);
}

TEST_F(NavigationTest, AgentTurnsItsBodyOnlyWhenAskedTo) {
    Ground({0, 0, 0}, {20, 1, 20});
    Surface();
    // The two agents walk parallel lanes, 6 units apart, so that neither has to steer around the
    // other and the headings stay comparable.
    NavMeshAgent* turning = Agent({-5, 0, -3}, "Turning");
    NavMeshAgent* fixed = Agent({-5, 0, 3}, "Fixed");
    turning->SetAngularSpeed(720);
    fixed->SetUpdateRotation(false);
    turning->SetDestination({5, 0, -3});
    fixed->SetDestination({5, 0, 3});
    Step(30);
    EXPECT_NEAR(turning->GetTransform().Forward().x, 1.0f, 0.01f);  // facing +x, where it walks
    EXPECT_EQ(fixed->GetTransform().Rotation(), Quat::Identity);
}

TEST_F(NavigationTest, UnreachableDestinationLeadsToTheNearestReachablePoint) {
    Ground({-6, 0, 0}, {10, 1, 10}, "West");  // x from -11 to -1
    Ground({6, 0, 0}, {10, 1, 10}, "East");   // x from 1 to 11: a gap of 2 between
    Surface();
    NavMeshAgent* agent = Agent({-8, 0, 0});
    agent->SetDestination({8, 0, 0});
    ASSERT_TRUE(WalkUntilStopped(agent));
    const Vector3 p = Position(agent);
    // The mesh ends about one agent radius inside the edge of the ground, so the agent halts at -1
    // minus that radius. The tolerance allows for the mesh border not being exact.
    EXPECT_NEAR(p.x, -1.0f - NavMeshBuildSettings{}.agentRadius, 0.4f);  // the east edge of its island
    EXPECT_NEAR(p.z, 0.0f, 0.25f);
    EXPECT_EQ(agent->Velocity(), Vector3(0, 0, 0));
}

TEST_F(NavigationTest, AgentOffTheMeshIsMovedToTheNearestPointWithAWarning) {
    Ground({0, 0, 0}, {10, 1, 10});
    Surface();
    // The capture starts after the mesh is built, so the warnings counted below come from placing
    // the agents.
    LogCapture log;
    NavMeshAgent* onMesh = Agent({1, 0, 1}, "Inside");
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
    EXPECT_EQ(Position(onMesh).x, 1.0f);

    NavMeshAgent* agent = Agent({30, 0, 0}, "Stray");
    ASSERT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_NE(log.Entries().back().message.find("\"Stray\""), std::string::npos)
        << log.Entries().back().message;
    EXPECT_TRUE(agent->IsOnNavMesh());
    EXPECT_NEAR(Position(agent).x, 5.0f - NavMeshBuildSettings{}.agentRadius, 0.4f);  // the mesh edge
    EXPECT_NEAR(Position(agent).z, 0.0f, 0.25f);
}

TEST_F(NavigationTest, EnablingAndDisablingAddsAndRemovesTheCrowdAgent) {
    Ground({0, 0, 0}, {20, 1, 20});
    Surface();
    NavigationWorld& world = NavigationWorld::Get();
    NavMeshAgent* a = Agent({-2, 0, 0}, "A");
    NavMeshAgent* b = Agent({2, 0, 0}, "B");
    EXPECT_EQ(world.AgentsInCrowd(), 2);

    // No step follows before the agent is disabled, so the request is still unanswered at that
    // moment and has to be dropped with it.
    a->SetDestination({-2, 0, 8});
    a->SetEnabled(false);
    EXPECT_EQ(world.AgentsInCrowd(), 1);
    EXPECT_FALSE(a->IsOnNavMesh());
    EXPECT_FALSE(a->PathPending());
    EXPECT_FALSE(a->SetDestination({0, 0, 0}));  // refused while disabled
    const Vector3 parked = Position(a);
    Step(30);
    EXPECT_EQ(Position(a), parked);  // nobody moves a disabled agent

    // Deactivating the whole object takes the agent out of the crowd just as disabling the
    // component does.
    b->GetGameObject().SetActive(false);
    EXPECT_EQ(world.AgentsInCrowd(), 0);
    a->SetEnabled(true);
    b->GetGameObject().SetActive(true);
    EXPECT_EQ(world.AgentsInCrowd(), 2);
    Destroy(&b->GetGameObject());
    Step();
    EXPECT_EQ(world.AgentsInCrowd(), 1);

    // A slot freed by one agent and reused by another is not confused with the old one.
    NavMeshAgent* c = Agent({4, 0, 4}, "C");
    c->SetDestination({4, 0, -4});
    Step(30);
    // A was enabled again without a new destination. It must neither resume its old request for z
    // = 8 nor follow the one just given to C.
    EXPECT_LT(FlatDistance(Position(a), parked), 0.01f);
    EXPECT_LT(Position(c).z, 4.0f);
}

TEST_F(NavigationTest, FullCrowdRefusesAnAgentUntilThereIsRoom) {
    Ground({0, 0, 0}, {20, 1, 20});
    Surface();
    // With room for two, A and B fill the crowd and C is the one turned away.
    NavigationWorld::Get().SetAgentCapacity(2);
    NavMeshAgent* a = Agent({-2, 0, 0}, "A");
    Agent({2, 0, 0}, "B");
    LogCapture log;
    NavMeshAgent* c = Agent({0, 0, 2}, "C");
    EXPECT_FALSE(c->IsOnNavMesh());
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "The agent \"C\" cannot join the crowd: it is full (2 agents)"));
    // Leaving frees a place, but joining is tried when an agent is enabled, so C is switched off
    // and on again to claim it. The crowd then holds B and C.
    a->SetEnabled(false);
    c->SetEnabled(false);
    c->SetEnabled(true);
    EXPECT_TRUE(c->IsOnNavMesh());
    EXPECT_EQ(NavigationWorld::Get().AgentsInCrowd(), 2);
}

TEST_F(NavigationTest, SamplePositionFindsTheNearestPointWithinADistance) {
    Ground({0, 0, 0}, {10, 1, 10});
    Surface();
    Vector3 nearest;
    ASSERT_TRUE(NavigationWorld::Get().SamplePosition({2, 1, 3}, 2.0f, nearest));
    EXPECT_NEAR(nearest.x, 2.0f, 1e-4f);
    EXPECT_NEAR(nearest.z, 3.0f, 1e-4f);
    // The ground ends at x = 5, about 15 units away, so a reach of 2 finds nothing.
    EXPECT_FALSE(NavigationWorld::Get().SamplePosition({20, 0, 0}, 2.0f, nearest));
    // A negative distance means no limit: the same point that was just refused now gives the
    // nearest edge of the mesh.
    EXPECT_TRUE(NavigationWorld::Get().SamplePosition({20, 0, 0}, -1.0f, nearest));
    EXPECT_NEAR(nearest.x, 5.0f - NavMeshBuildSettings{}.agentRadius, 0.4f);
}

TEST_F(NavigationTest, RebuildOnRequestOpensNewGroundAndKeepsAgentsWalking) {
    Ground({-6, 0, 0}, {10, 1, 10}, "West");
    Ground({6, 0, 0}, {10, 1, 10}, "East");
    NavMeshSurface* surface = Surface();
    NavMeshAgent* agent = Agent({-8, 0, 0});
    agent->SetDestination({8, 0, 0});
    // A few steps put the agent on its way to the edge of the western island, so the rebuild
    // happens in the middle of a walk.
    Step(10);
    // The bridge covers x from -2 to 2 and overlaps both islands, which end at -1 and 1. It does
    // not count as walkable until the mesh is built again.
    Ground({0, 0, 0}, {4, 1, 3}, "Bridge");
    ASSERT_TRUE(surface->BuildNavMesh());
    EXPECT_TRUE(agent->PathPending());  // asked again on the new mesh
    // The destination is not set a second time: the agent keeps it through the rebuild and now
    // gets all the way to x = 8 instead of stopping at the gap.
    ASSERT_TRUE(WalkUntilStopped(agent));
    EXPECT_LT(FlatDistance(Position(agent), {8, 0, 0}), 0.1f);
}

TEST_F(NavigationTest, NothingWalkableIsReportedAndAgentsWaitForAMesh) {
    LogCapture log;
    // There is no ground yet, so this first build has to fail. The surface remains usable and
    // builds the mesh further down.
    NavMeshSurface* surface = Surface();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "The navigation mesh could not be built: nothing walkable"));
    NavMeshAgent* agent = Agent({1, 0, 1});
    EXPECT_FALSE(agent->IsOnNavMesh());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    Ground({0, 0, 0}, {10, 1, 10});
    ASSERT_TRUE(surface->BuildNavMesh());
    // The agent created before there was a mesh is placed by the build itself, without being
    // enabled again.
    EXPECT_TRUE(agent->IsOnNavMesh());
}

TEST_F(NavigationTest, ResetEmptiesTheWorld) {
    Ground({0, 0, 0}, {10, 1, 10});
    Surface();
    Agent({0, 0, 0});
    ASSERT_TRUE(NavigationWorld::Get().HasNavMesh());
    // The navigation world is shared by all tests, so a mesh or agent left in it after a reset
    // would leak into the next one.
    Application::Reset();
    EXPECT_FALSE(NavigationWorld::Get().HasNavMesh());
    EXPECT_EQ(NavigationWorld::Get().AgentsInCrowd(), 0);
}

TEST_F(NavigationTest, SceneFromContentBuildsItsMeshAndItsWalkerWalks) {
    std::vector<ContentError> errors;
    ASSERT_TRUE(Content::Open(std::string(SEASIDE_TEST_DATA_DIR) + "/content/nav", errors))
        << ContentErrors::Join(errors);
    ASSERT_TRUE(SceneManager::LoadScene(0));
    // Nothing here builds a surface by hand, so the mesh must come from loading the scene.
    ASSERT_TRUE(NavigationWorld::Get().HasNavMesh());
    auto* walker = FindObjectOfType<NavMeshAgent>();
    ASSERT_NE(walker, nullptr);
    EXPECT_EQ(walker->Speed(), 5.0f);
    walker->SetDestination({0, 0, 6});
    ASSERT_TRUE(WalkUntilStopped(walker));
    EXPECT_LT(FlatDistance(Position(walker), {0, 0, 6}), 0.1f);
    Content::Close();
}

}  // namespace
}  // namespace seaside
