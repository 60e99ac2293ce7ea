// World props: a door swings away from whoever walks through and closes after the doorway has been
// empty for its delay; a fake child follows its fake parent on the axes it is told to; an activator
// switches its objects after its delay.
#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/tween/tweening.h"
#include "game/presentation/trigger_counter.h"
#include "game/presentation/world/door_controller.h"
#include "game/presentation/world/fake_transform_child.h"
#include "game/presentation/world/object_activator.h"
#include "support/test_world.h"

namespace seaside {
namespace {

class WorldPropsTest : public test::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Tweening::KillAll();
        SceneManager::CreateScene("props");
    }
    void TearDown() override {
        Tweening::KillAll();
        WorldTest::TearDown();
    }
};

// A door at the origin facing +z (or turned by `yaw`), its doorway counter and its leaf as children.
class DoorTest : public WorldPropsTest {
protected:
    void MakeDoor(float yaw = 0, bool invert = false) {
        GameObject* root = GameObject::Create("Door");
        root->SetActive(false);
        root->GetTransform().SetLocalRotation(Quat::Euler(0, yaw, 0));
        counter = GameObject::Create("Doorway", &root->GetTransform())->AddComponent<TriggerCounter>();
        leaf = &GameObject::Create("Leaf", &root->GetTransform())->GetTransform();
        door = root->AddComponent<DoorController>();
        ASSERT_TRUE(Registry::SetField(*door, "_triggerCounter", Ref<TriggerCounter>(counter)));
        ASSERT_TRUE(Registry::SetField(*door, "_doorTransform", Ref<Transform>(leaf)));
        ASSERT_TRUE(Registry::SetField(*door, "_invertDirection", invert));
        root->SetActive(true);
        Step();
    }
    GameObject* WalkerAt(const Vector3& position) {
        GameObject* walker = GameObject::Create("Walker");
        walker->GetTransform().SetPosition(position);
        return walker;
    }
    // What the doorway's counter reports when someone walks in or out.
    void Enter(GameObject* walker) { counter->OnFirstEnter.Invoke(walker); }
    void Exit(GameObject* walker) { counter->OnLastExit.Invoke(walker); }
    float LeafYaw() const { return Quat::ToEuler(leaf->LocalRotation()).y; }

    TriggerCounter* counter = nullptr;
    Transform* leaf = nullptr;
    DoorController* door = nullptr;
};

TEST_F(DoorTest, OpensAwayFromTheWalker) {
    struct Case {
        const char* name;
        Vector3 walker;
        bool invert;
        float yaw;
    };
    const Case cases[] = {
        {"from the back", {0, 0, -2}, false, 90},
        {"from the front", {0, 0, 2}, false, 270},
        {"from the back, inverted", {0, 0, -2}, true, 270},
        {"from the front, inverted", {0, 0, 2}, true, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Application::Reset();
        SceneManager::CreateScene("props");
        MakeDoor(0, c.invert);
        Enter(WalkerAt(c.walker));
        EXPECT_TRUE(door->IsOpen());
        StepSeconds(0.6f);
        EXPECT_NEAR(LeafYaw(), c.yaw, 0.01f);
    }
}

// However the door stands in the level, its leaf ends the whole opening angle from closed.
TEST_F(DoorTest, ATurnedDoorOpensByTheWholeAngle) {
    MakeDoor(90);
    Enter(WalkerAt({-2, 0, 0}));  // behind a door that faces +x
    StepSeconds(0.6f);
    EXPECT_NEAR(LeafYaw(), 90.0f, 0.01f);
}

// Caught half-way shut, the door opens to its whole angle from closed, whichever side the walker
// comes from, not by the whole angle from where it was caught.
TEST_F(DoorTest, CaughtSwingingShutItOpensToTheWholeAngleFromClosed) {
    struct Case {
        const char* name;
        Vector3 walker;
        float yaw;
    };
    const Case cases[] = {
        {"from the same side", {0, 0, -2}, 90},
        {"from the other side", {0, 0, 2}, 270},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Application::Reset();
        SceneManager::CreateScene("props");
        MakeDoor();
        GameObject* first = WalkerAt({0, 0, -2});
        Enter(first);
        StepSeconds(0.6f);
        Exit(first);
        StepSeconds(2.25f);  // the delay, then half of the closing swing
        ASSERT_FALSE(door->IsOpen());
        ASSERT_GT(LeafYaw(), 20.0f);
        ASSERT_LT(LeafYaw(), 70.0f);
        Enter(WalkerAt(c.walker));
        StepSeconds(0.6f);
        EXPECT_NEAR(LeafYaw(), c.yaw, 0.01f);
    }
}

TEST_F(DoorTest, ClosesTheDelayAfterTheLastOneLeftAndReEnteringKeepsItOpen) {
    MakeDoor();
    GameObject* first = WalkerAt({0, 0, -2});
    Enter(first);
    StepSeconds(0.6f);
    Enter(WalkerAt({0, 0, 2}));  // from the other side while open: nothing changes
    StepSeconds(0.6f);
    EXPECT_NEAR(LeafYaw(), 90.0f, 0.01f);

    Exit(first);
    StepSeconds(1.5f);
    Enter(first);  // within the delay: the countdown stops
    StepSeconds(1.0f);
    EXPECT_TRUE(door->IsOpen());
    EXPECT_NEAR(LeafYaw(), 90.0f, 0.01f);

    Exit(first);
    StepSeconds(1.9f);
    EXPECT_TRUE(door->IsOpen());
    StepSeconds(0.2f);
    EXPECT_FALSE(door->IsOpen());
    StepSeconds(0.6f);
    EXPECT_NEAR(glm::abs(glm::dot(leaf->LocalRotation(), Quat::Identity)), 1.0f, 1e-5f);
}

TEST_F(WorldPropsTest, AFakeChildWithItsHeightIgnoredFollowsItsParentHorizontally) {
    GameObject* parent = GameObject::Create("Boat");
    parent->GetTransform().SetPosition({1, 0, 0});
    GameObject* child = GameObject::Create("Flag");
    child->SetActive(false);
    child->GetTransform().SetLocalPosition({0, 3, 1});
    auto* fake = child->AddComponent<FakeTransformChild>();
    ASSERT_TRUE(Registry::SetField(*fake, "_fakeParentTransform", Ref<Transform>(&parent->GetTransform())));
    ASSERT_TRUE(Registry::SetField(*fake, "_ignoredPositionAxis", int{FakeTransformChild::Y}));
    child->SetActive(true);
    Step();

    parent->GetTransform().SetPositionAndRotation({5, 4, 2}, Quat::Euler(0, 90, 0));
    Step();
    const Vector3 position = child->GetTransform().Position();
    EXPECT_NEAR(position.x, 6, 1e-4f);  // the stored (0, ·, 1) turned to face +x
    EXPECT_NEAR(position.y, 3, 1e-4f);  // the stored height, whatever the parent's
    EXPECT_NEAR(position.z, 2, 1e-4f);
    EXPECT_NEAR(Quat::ToEuler(child->GetTransform().Rotation()).y, 90, 0.01f);
}

TEST_F(WorldPropsTest, AnActivatorSwitchesItsObjectsAfterItsDelay) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    a->SetActive(false);
    b->SetActive(false);
    GameObject* owner = GameObject::Create("Activator");
    owner->SetActive(false);
    auto* activator = owner->AddComponent<ObjectActivator>();
    ASSERT_TRUE(Registry::SetField(*activator, "_delay", 1.0f));
    ASSERT_TRUE(Registry::SetField(*activator, "_objects", std::vector<Ref<GameObject>>{a, b}));
    owner->SetActive(true);

    activator->ActivateDelayed();
    StepSeconds(0.9f);
    EXPECT_FALSE(a->ActiveSelf());
    StepSeconds(0.2f);
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_TRUE(b->ActiveSelf());
    activator->DeactivateObjects();
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_FALSE(b->ActiveSelf());
}

}  // namespace
}  // namespace seaside
