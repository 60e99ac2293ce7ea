// Walkers on the navigation mesh: one arrival per destination, reported in a later frame than the
// request, the one-time callback read after the event's handlers, replacement by a second request,
// the agent's speed, turning, and taps on the ground.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "game/characters/character_controller_destination.h"
#include "game/characters/ground_click_destination_provider.h"
#include "character_test_world.h"

namespace seaside {
namespace {

class DestinationControllerTest : public test::CharacterTest {
protected:
    void SetUp() override {
        CharacterTest::SetUp();
        Ground({0, 0, 0}, {20, 1, 20});
        Surface();
        NavMeshAgent* agent = Agent({-5, 0, 0});
        walker = agent->GetGameObject().AddComponent<CharacterControllerDestination>();
        walker->SetAgent(agent);
        walker->DestinationReached.Subscribe(SubscriptionKey::Of(this), [this] { log.push_back("event"); });
        Step();  // first frame: Start
    }
    // Steps until the walker reports its arrival (or gives up); the frames it took.
    int StepsUntilReached(int maxFrames = 60 * 20) {
        for (int frame = 1; frame <= maxFrames; ++frame) {
            Step();
            if (walker->ReachedDestination()) return frame;
        }
        return -1;
    }

    CharacterControllerDestination* walker = nullptr;
    std::vector<std::string> log;
};

TEST_F(DestinationControllerTest, StartsArrivedAndReportsEachArrivalOnceInALaterFrame) {
    Step(5);
    EXPECT_TRUE(log.empty());  // no arrival before the first destination
    walker->SetDestination({-5, 0, 0}, [this] { log.push_back("callback"); });  // where it stands
    EXPECT_FALSE(walker->ReachedDestination());
    EXPECT_TRUE(log.empty());  // never inside the call
    Step();
    EXPECT_TRUE(log.empty()) << "the path was only handed over in this frame's navigation";
    EXPECT_GT(StepsUntilReached(), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"event", "callback"}));
    Step(60);
    EXPECT_EQ(log.size(), 2u);  // once
}

TEST_F(DestinationControllerTest, ArrivesWhereTheAgentStoppedWithZeroVelocity) {
    walker->SetDestination({5, 0, 0});
    ASSERT_GT(StepsUntilReached(), 0);
    const NavMeshAgent* agent = walker->Agent();
    EXPECT_EQ(agent->Velocity(), Vector3(0, 0, 0));
    EXPECT_EQ(walker->CurrentMoveSpeed(), 0.0f);
    EXPECT_LE(walker->RemainingDistance(), walker->StoppingDistance() + 0.01f);
    EXPECT_LT(FlatDistance(Position(agent), {5, 0, 0}), 0.1f);
    EXPECT_EQ(log, std::vector<std::string>{"event"});  // no callback given: the event still fires
}

TEST_F(DestinationControllerTest, TheCallbackReadAfterTheHandlersIsTheOneThatRuns) {
    int first = 0, second = 0;
    walker->SetDestination({0, 0, 0}, [&] { ++first; });
    walker->SetDestination({5, 0, 0}, [&] { ++second; });  // before arrival: replaces the first
    ASSERT_GT(StepsUntilReached(), 0);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_LT(FlatDistance(Position(walker->Agent()), {5, 0, 0}), 0.1f);

    // A handler that sends the walker on replaces the callback before it is read: the new one runs.
    bool sent = false;
    int third = 0;
    walker->DestinationReached.Subscribe(SubscriptionKey::Of(&sent), [&] {
        if (sent) return;
        sent = true;
        walker->SetDestination({0, 0, 3}, [&] { ++third; });
    });
    walker->SetDestination({0, 0, 0}, [&] { ++first; });
    for (int frame = 0; frame < 60 * 10 && !sent; ++frame) Step();
    ASSERT_TRUE(sent);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(third, 1);
    EXPECT_LT(FlatDistance(Position(walker->Agent()), {0, 0, 0}), 0.1f);
}

// Another walker going straight through where it stands pushes it off; it steps back to its place,
// facing as it did, and reports no second arrival.
TEST_F(DestinationControllerTest, AWalkerPushedOffItsPlaceStepsBackWithoutTurning) {
    walker->SetRotationUpdateHandler(CharacterControllerDestination::RotationUpdater::Controller);
    walker->SetDestination({0, 0, 0});
    ASSERT_GT(StepsUntilReached(), 0);
    const Vector3 place = walker->GetTransform().Position();
    const Quaternion facing = walker->GetTransform().Rotation();
    log.clear();

    NavMeshAgent* passer = Agent({-4, 0, 0.1f}, "Passer");
    Step();
    passer->SetDestination({4, 0, 0.1f});
    float pushed = 0;
    for (int frame = 0; frame < 60 * 6; ++frame) {
        Step();
        pushed = std::max(pushed, glm::length(walker->GetTransform().Position() - place));
    }
    ASSERT_GT(pushed, 0.3f) << "the passer pushes it off";
    EXPECT_LE(glm::length(walker->GetTransform().Position() - place), 0.11f);
    EXPECT_NEAR(glm::abs(glm::dot(walker->GetTransform().Rotation(), facing)), 1.0f, 1e-4f);
    EXPECT_TRUE(walker->ReachedDestination());
    EXPECT_TRUE(log.empty()) << "arrived once";
}

TEST_F(DestinationControllerTest, AgentSpeedIsIntensityTimesBaseSpeed) {
    walker->SetBaseMoveSpeed(4.0f);
    EXPECT_FLOAT_EQ(walker->Agent()->Speed(), 4.0f);
    walker->SetMoveIntensity(0.5f);
    EXPECT_FLOAT_EQ(walker->Agent()->Speed(), 2.0f);
    EXPECT_FLOAT_EQ(walker->MoveIntensity(), 0.5f);
}

TEST_F(DestinationControllerTest, WhoTurnsTheBodyFollowsTheMode) {
    NavMeshAgent* agent = walker->Agent();
    EXPECT_FALSE(agent->UpdateRotation());  // None: nobody turns it
    walker->SetRotationUpdateHandler(CharacterControllerDestination::RotationUpdater::NavigationAgent);
    EXPECT_TRUE(agent->UpdateRotation());
    walker->SetRotationUpdateHandler(CharacterControllerDestination::RotationUpdater::Controller);
    EXPECT_FALSE(agent->UpdateRotation());
    walker->SetDestination({-5, 0, 8});
    Step(60);
    EXPECT_NEAR(walker->GetTransform().Forward().z, 1.0f, 0.01f);  // turned by the controller
}

TEST_F(DestinationControllerTest, ATapSendsTheWalkerOnlyWhileTwoTouchesAreDown) {
    GameObject* cameraObject = GameObject::Create("MainCamera");
    cameraObject->SetTag(Camera::MainCameraTag);
    cameraObject->GetTransform().SetPosition({0, 20, 0});
    cameraObject->GetTransform().SetEulerAngles({90, 0, 0});  // straight down
    Camera* camera = cameraObject->AddComponent<Camera>();
    Solid("Floor", {0, -0.5f, 0}, {40, 1, 40});
    GroundClickDestinationProvider* tap = GameObject::Create("Tap")->AddComponent<GroundClickDestinationProvider>();
    tap->SetTarget(walker);
    Step();
    const Vector3 centre = camera->WorldToScreenPoint({0, 0, 0});
    const Vector2 screen{centre.x, centre.y};

    Input::State().TouchDown(0, screen);  // a single touch: nothing
    Step();
    EXPECT_TRUE(walker->ReachedDestination());
    Input::State().TouchUp(0, screen);
    Step(2);

    Input::State().TouchDown(1, screen + Vector2{300, 0});  // a second finger first
    Step();
    Input::State().TouchUp(1, screen + Vector2{300, 0});
    Input::State().TouchDown(2, screen + Vector2{300, 0});
    Input::State().TouchDown(3, screen);
    Step();
    EXPECT_TRUE(walker->ReachedDestination()) << "touch 0 had not just begun";
    Input::State().TouchUp(2, {0, 0});
    Input::State().TouchUp(3, {0, 0});
    Step(2);

    Input::State().TouchDown(4, screen);
    Input::State().TouchDown(5, screen + Vector2{300, 0});
    Step();
    EXPECT_FALSE(walker->ReachedDestination());
    EXPECT_LT(FlatDistance(walker->Agent()->Destination(), {0, 0, 0}), 0.1f);
}

}  // namespace
}  // namespace seaside
