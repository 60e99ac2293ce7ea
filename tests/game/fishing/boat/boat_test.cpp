// The boat: its stat reaching speed and capacity, the unloading onto the coast, the model change and
// the camera show of an upgrade, and the walking player swapped for the seated figure.
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/animator.h"
#include "engine/camera/virtual_camera.h"
#include "game/fishing/boat/boat_player_visualizer.h"
#include "game/fishing/boat/boat_stack_dropper.h"
#include "game/fishing/boat/boat_stack_limiter.h"
#include "game/fishing/boat/boat_stat_initializer.h"
#include "game/fishing/boat/boat_upgrade_listener.h"
#include "game/fishing/boat/boat_visual_changer.h"
#include "game/fishing/fishing_test_world.h"

namespace seaside {
namespace {

// The arguments follow the member order of BoatStat: level, speed, vision, capacity. Stat(1, 5, 6,
// 10) is level 1 with speed 5, vision radius 6 and room for 10 fish.
BoatStat Stat(int level, float speed, float vision, int capacity) {
    return {level, speed, vision, capacity};
}

// Gives each test a boat stat at level 1 and helpers for objects that must be configured before
// they wake. Tests set a new value on the stat to play an upgrade, and the components under test
// react through its change event.
class BoatTest : public test::FishingWorldTest {
protected:
    void SetUp() override {
        FishingWorldTest::SetUp();
        stat.SetValue(Stat(1, 5, 6, 10));
    }
    // An inactive object with a component T, woken by the test once configured.
    template <class T>
    static T* Dormant(const char* name) {
        // The object is switched off before the component is added, so the component cannot wake
        // while its references are still unset.
        GameObject* object = GameObject::Create(name);
        object->SetActive(false);
        return object->AddComponent<T>();
    }
    static Transform* Point(const char* name, const Vector3& at) {
        Transform& point = GameObject::Create(name)->GetTransform();
        point.SetPosition(at);
        return &point;
    }

    // Held by the fixture and not by a scene object, so it outlives the boats that listen to it.
    BoatStatAsset stat;
};

TEST_F(BoatTest, TheStatSetsSpeedCapacityAndVisionAtTheFirstFrameAndOnEveryUpgrade) {
    auto* initializer = Dormant<BoatStatInitializer>("Boat");
    auto* controller = initializer->GetGameObject().AddComponent<CharacterControllerDirection>();
    auto* stack = initializer->GetGameObject().AddComponent<FishStack_Multi>();
    auto* vision = initializer->GetGameObject().AddComponent<BoatVision>();
    Transform& circle = GameObject::Create("Circle", &initializer->GetTransform())->GetTransform();
    vision->SetVisionObject(&circle);
    initializer->Configure(&stat, controller, stack, vision);
    initializer->GetGameObject().SetActive(true);
    Step();
    EXPECT_EQ(controller->BaseMoveSpeed(), 5.0f);
    EXPECT_EQ(stack->Capacity(), 10);
    EXPECT_EQ(vision->Radius(), 6.0f);

    // No frame is stepped after this, so the checks below hold only if the new values are passed
    // on within SetValue itself.
    stat.SetValue(Stat(2, 6.5f, 8, 20));
    EXPECT_EQ(controller->BaseMoveSpeed(), 6.5f);
    EXPECT_EQ(stack->Capacity(), 20);
    EXPECT_EQ(vision->Radius(), 8.0f);
    // The vision object's scale equals the radius on all three axes.
    EXPECT_EQ(circle.LocalScale(), Vector3(8, 8, 8));
}

TEST_F(BoatTest, AFullBoatStopsTheGunUntilThereIsRoomAgain) {
    GunStatAsset gunStat;
    SetGunStat(gunStat, 1, 3, 4);
    Boat boat = MakeBoat(gunStat);
    boat.stack->SetCapacity(10);
    auto* limiter = boat.gun->GetGameObject().AddComponent<BoatStackLimiter>();
    limiter->Configure(boat.stack, boat.gun);
    auto kind = MakeKind("Mackerel", false);
    Fish_ObjectPool* pool = MakeFishPool();
    std::vector<FishObject*> catchAboard;
    // Ten fish fill the capacity of 10 exactly, which is enough to stop the gun.
    for (int i = 0; i < 10; ++i) {
        catchAboard.push_back(pool->GetObject());
        catchAboard.back()->SetType(kind.get());
    }
    boat.stack->InitializeWithObjects(catchAboard);
    Step(2);
    EXPECT_FALSE(boat.gun->Enabled());

    // Taking one fish off the stack leaves 9 of 10, and a single free place is enough to start the
    // gun again.
    boat.stack->GetObject()->ReturnToPool();
    Step();
    EXPECT_TRUE(boat.gun->Enabled());
}

TEST_F(BoatTest, ADestroyedBoatLeavesNoSubscriptionOnTheLongLivedStat) {
    auto* initializer = Dormant<BoatStatInitializer>("Boat");
    auto* changer = initializer->GetGameObject().AddComponent<BoatVisualChanger>();
    auto* show = initializer->GetGameObject().AddComponent<BoatUpgradeListener>();
    // Only the subscriptions matter here, so the three components get the stat and no targets.
    initializer->Configure(&stat, nullptr, nullptr);
    changer->Configure({.stat = &stat});
    show->Configure(&stat, nullptr, nullptr, nullptr, 1);
    initializer->GetGameObject().SetActive(true);
    Step();
    // One subscription for each of the three components. Checking this first gives the later check
    // for an empty event its meaning, since it would also pass if nobody had subscribed.
    ASSERT_EQ(stat.ValueChanged.Count(), 3u);

    Destroy(&initializer->GetGameObject());
    Step();
    EXPECT_TRUE(stat.ValueChanged.Empty());
    stat.SetValue(Stat(2, 6.5f, 8, 20));  // the next scene's upgrade reaches nobody dead
}

TEST_F(BoatTest, GettingOutUnloadsOneFishAtOnceAndTheRestAtTheDropInterval) {
    auto kind = MakeKind("Mackerel", false);
    Fish_ObjectPool* pool = MakeFishPool();
    auto* car = Dormant<Car>("Boat");
    auto* boatStack = car->GetGameObject().AddComponent<FishStack_Multi>();
    auto* dropper = car->GetGameObject().AddComponent<BoatStackDropper>();
    auto* coast = GameObject::Create("Coast")->AddComponent<FishStack_Multi>();
    // The interval is 0.2 s, and the waits below are chosen to end between two drops, so the
    // counts do not hinge on a single frame.
    dropper->Configure(car, boatStack, coast, 0.2f);
    car->GetGameObject().SetActive(true);
    std::vector<FishObject*> catchAboard;
    for (int i = 0; i < 6; ++i) {
        catchAboard.push_back(pool->GetObject());
        catchAboard.back()->SetType(kind.get());
    }
    boatStack->InitializeWithObjects(catchAboard);
    Step();

    car->OnDriverExit.Invoke();
    EXPECT_EQ(coast->ObjectCount(), 1);
    // Drops at 0.2, 0.4, 0.6 and 0.8 s join the one made at once: 1 + 4 = 5.
    StepSeconds(0.9f);
    EXPECT_EQ(coast->ObjectCount(), 5);
    // This reaches 1.05 s, just past the drop at 1.0 s that moves the sixth and last fish.
    StepSeconds(0.15f);
    EXPECT_EQ(coast->ObjectCount(), 6);
    EXPECT_EQ(boatStack->ObjectCount(), 0);
}

// Adds a visual changer with three models, each with its own stack and seat position. The
// positions differ for each model, so a test can tell from the coordinates which model's set was
// applied.
class BoatVisualTest : public BoatTest {
protected:
    void SetUp() override {
        BoatTest::SetUp();
        changer = Dormant<BoatVisualChanger>("Boat");
        BoatVisualChanger::Setup setup{.stat = &stat};
        for (int i = 0; i < 3; ++i) {
            setup.models[i] = GameObject::Create("Model", &changer->GetTransform());
            // Model i + 1 has its stack at z = -i and its seat at z = i + 1. For the second model,
            // i = 1, that is a stack at (0, 1, -1) and a seat at (0, 1, 2).
            setup.stackPositions[i] = Point("StackAt", {0, 1, static_cast<float>(-i)});
            setup.playerPositions[i] = Point("SeatAt", {0, 1, static_cast<float>(i + 1)});
        }
        models = setup.models;
        // The setup and the fixture share the same transforms, so tests can read where the changer
        // moved them.
        setup.playerVisual = seat = Point("Seat", {0, 0, 0});
        setup.stack = stack = Point("Stack", {0, 0, 0});
        setup.jumpPoint = jump = Point("Jump", {0, 0, 0});
        changer->Configure(setup);
        changer->GetGameObject().SetActive(true);
    }
    int ShownModel() const {
        int shown = 0;
        // Every active model adds a decimal digit: only model 2 gives 2, models 1 and 2 together
        // give 12, and none gives 0. Comparing with a single digit therefore also proves that the
        // other models are hidden.
        for (int i = 0; i < 3; ++i) shown = models[i]->ActiveSelf() ? shown * 10 + i + 1 : shown;
        return shown;
    }

    BoatVisualChanger* changer = nullptr;
    std::array<GameObject*, 3> models{};
    Transform* seat = nullptr;
    Transform* stack = nullptr;
    Transform* jump = nullptr;
};

TEST_F(BoatVisualTest, AnUpgradeSwapsTheModelFourSecondsLater) {
    // The first model and its positions are in place after three frames; the four-second delay
    // applies to upgrades only.
    Step(3);
    EXPECT_EQ(ShownModel(), 1);
    EXPECT_EQ(seat->Position(), Vector3(0, 1, 1));
    EXPECT_EQ(jump->Position(), Vector3(0, 1, 1));

    stat.SetValue(Stat(2, 6.5f, 8, 20));
    // 3.9 s and then 4.1 s lie on either side of the 4 s delay, so a swap that comes too early
    // fails as well as one that comes too late.
    StepSeconds(3.9f);
    EXPECT_EQ(ShownModel(), 1);
    StepSeconds(0.2f);
    EXPECT_EQ(ShownModel(), 2);
    EXPECT_EQ(seat->Position(), Vector3(0, 1, 2));
    EXPECT_EQ(stack->Position(), Vector3(0, 1, -1));
    EXPECT_EQ(jump->Position(), Vector3(0, 1, 2));
}

TEST_F(BoatVisualTest, ALevelWithoutAModelKeepsTheModelButTheJumpPointFollowsTheSeat) {
    Step(3);
    // Moving the seat away from the jump point makes the last check meaningful: the jump point can
    // only reach (5, 1, 5) by copying where the seat is now, not a position stored for a model.
    seat->SetPosition({5, 1, 5});  // moved by hand since
    // Level 4 lies beyond the three models, so there is nothing to swap to.
    stat.SetValue(Stat(4, 9, 12, 50));
    StepSeconds(4.2f);
    EXPECT_EQ(ShownModel(), 1);
    EXPECT_EQ(seat->Position(), Vector3(5, 1, 5));
    EXPECT_EQ(jump->Position(), Vector3(5, 1, 5));
}

TEST_F(BoatTest, AnUpgradeShowsTheBoatCameraAndPlaysTheLevelsAnimation) {
    auto controller = std::make_unique<AnimatorController>();
    AnimatorLayer base;
    base.name = "Base";
    // The level number picks the state, so level 1 leads to boat1. The idle state comes first and
    // is the one playing until then.
    for (const char* name : {"idle", "boat1", "boat2", "boat3"}) {
        AnimatorState state;
        state.name = name;
        base.states.push_back(state);
    }
    controller->SetLayers({base});
    controller->Prepare();

    auto* show = Dormant<BoatUpgradeListener>("Boat");
    auto* animator = show->GetGameObject().AddComponent<Animator>();
    // The animator gets a plain pointer, while the unique_ptr above keeps the controller alive
    // until the test ends.
    animator->SetRuntimeAnimatorController(controller.get());
    auto* mainCam = GameObject::Create("Main")->AddComponent<VirtualCamera>();
    auto* boatCam = GameObject::Create("BoatCam")->AddComponent<VirtualCamera>();
    boatCam->SetPriority(0);
    show->Configure(&stat, mainCam, boatCam, animator, 2.0f);
    show->GetGameObject().SetActive(true);
    Step();

    // The level stays at 1 and the speed goes from 5 to 6.
    stat.SetValue(Stat(1, 6, 6, 10));  // only the speed changes: still the whole show
    Step();
    EXPECT_EQ(mainCam->Priority(), 0);
    EXPECT_EQ(boatCam->Priority(), 30);
    EXPECT_EQ(animator->CurrentStateName(), "idle");
    // The cameras change over within a frame, but the animation follows about a second later,
    // which is why idle was still expected above.
    StepSeconds(1.05f);
    EXPECT_EQ(animator->CurrentStateName(), "boat1");
    // A little over 3 s after the change the priorities are back in favour of the main camera, 10
    // against 0.
    StepSeconds(2.0f);
    EXPECT_EQ(mainCam->Priority(), 10);
    EXPECT_EQ(boatCam->Priority(), 0);
}

TEST_F(BoatTest, ThePlayerIsSwappedForTheSeatedFigureWhileAboard) {
    GameObject* player = GameObject::Create("Player");
    auto* walk = player->AddComponent<CharacterControllerDirection>();
    auto* driver = player->AddComponent<Driver>();
    GameObject* figure = GameObject::Create("Figure");
    figure->SetActive(false);
    auto* visualizer = Dormant<Boat_PlayerVisualizer>("Boat");
    // Only the two objects are handed over. The visualizer has to find the driver and the walking
    // controller on the player itself.
    visualizer->Configure(player, figure);
    visualizer->GetGameObject().SetActive(true);

    // The swap waits until getting in has finished, while the way back happens as soon as getting
    // out starts. Both take effect within the event, without a frame in between.
    driver->OnGetInFinish.Invoke();
    EXPECT_FALSE(player->ActiveSelf());
    // The controller's own enabled flag is separate from the player object's active state, so both
    // are switched off here and both must be restored on getting out.
    EXPECT_FALSE(walk->Enabled());
    EXPECT_TRUE(figure->ActiveSelf());
    driver->OnGetOutStart.Invoke();
    EXPECT_TRUE(player->ActiveSelf());
    EXPECT_TRUE(walk->Enabled());
    EXPECT_FALSE(figure->ActiveSelf());
}

}  // namespace
}  // namespace seaside
