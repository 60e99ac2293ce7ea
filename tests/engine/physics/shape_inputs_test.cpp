// The step works a shape out again only when what it is made from changed: each input on its own
// (the object's pose, a parent's pose, the collider's offset and sizes) still moves the shape.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/physics.h"
#include "physics_test_world.h"

namespace seaside {
namespace {

using Log = std::vector<std::string>;

// Checks that a physics step notices what changed since the step before and sends trigger events
// to match. Two table-driven suites share one pattern: build a scene, step until an empty log
// shows there is no pair, apply the row's change, then take a single fixed step and expect both
// enter messages, the volume's first. One suite moves or reshapes a capsule that starts outside
// the box; the other changes a flag, a layer or the volume's size. A last test moves a sphere in
// and out again between two steps.
struct InputCase {
    // Becomes the test's suffix through the name generator, so it must be unique in its table and
    // hold only letters, digits or underscores.
    const char* name;
    // Brings a capsule lying 3 m from a 2 m trigger box into it, one input changed.
    std::function<void(CapsuleCollider&)> change;
};

class ShapeInputsTest : public test::PhysicsTest, public ::testing::WithParamInterface<InputCase> {};

TEST_P(ShapeInputsTest, AChangedInputMovesTheShapeAtTheNextStep) {
    Box("Volume", {0, 0, 0}, {2, 2, 2}, true);
    GameObject* parent = Object("Parent", {0, 0, 0}, false);
    auto* capsule = Object("Capsule", {3, 0, 0})->AddComponent<CapsuleCollider>();
    // The parent sits at the origin, so the capsule's local and world positions are both (3, 0,
    // 0); the parent rows and Reparent rely on that local offset.
    capsule->GetTransform().SetParent(&parent->GetTransform());
    capsule->SetRadius(0.5f);
    capsule->SetHeight(1.0f);
    capsule->SetDirection(1);
    // Works the shapes out once before the change. Without it the next step would see them for the
    // first time and pass even if changes went unnoticed.
    FixedStep();
    Step(3);
    EXPECT_TRUE(TakeLog().empty()) << "apart, and standing still sends nothing";
    GetParam().change(*capsule);
    FixedStep();
    EXPECT_EQ(TakeLog(), (Log{"enter Volume<-Capsule", "enter Capsule<-Volume"}));
}

INSTANTIATE_TEST_SUITE_P(
    Table, ShapeInputsTest,
    ::testing::Values(
        InputCase{"Position", [](CapsuleCollider& c) { c.GetTransform().SetPosition({1.2f, 0, 0}); }},
        InputCase{"ParentPosition",
                  [](CapsuleCollider& c) { c.GetTransform().Parent()->SetPosition({-1.8f, 0, 0}); }},
        InputCase{"ParentScale", [](CapsuleCollider& c) { c.GetTransform().Parent()->SetLocalScale({1, 1, 5}); }},
        InputCase{"Rotation",
                  [](CapsuleCollider& c) {
                      // Upright, the longer capsule still spans only x = 2.5 to 3.5, so it is the
                      // turn that brings it to the box's face at x = 1.
                      c.SetHeight(5.0f);
                      c.GetTransform().SetEulerAngles({0, 0, 90});  // the long axis now points at the box
                  }},
        InputCase{"OwnScale", [](CapsuleCollider& c) { c.GetTransform().SetLocalScale({5, 1, 1}); }},
        InputCase{"ParentRotation",
                  [](CapsuleCollider& c) {
                      Transform& parent = *c.GetTransform().Parent();
                      parent.SetPosition({2, 0, 0});
                      parent.SetEulerAngles({0, 180, 0});  // the capsule swings from 5 m out to 1 m
                  }},
        InputCase{"Reparent",
                  [](CapsuleCollider& c) {
                      GameObject* near = GameObject::Create("Near");
                      near->GetTransform().SetPosition({-1.8f, 0, 0});
                      // Keeping the local offset gives x = -1.8 + 3 = 1.2, and the 0.5 radius
                      // reaches 0.7. Keeping the world pose would leave the capsule at 3, out of
                      // reach.
                      c.GetTransform().SetParent(&near->GetTransform(), /*keepWorldPose=*/false);
                  }},
        InputCase{"Center", [](CapsuleCollider& c) { c.SetCenter({-1.8f, 0, 0}); }},
        InputCase{"Height",
                  [](CapsuleCollider& c) {
                      c.SetDirection(0);
                      c.SetHeight(5.0f);
                  }},
        InputCase{"Radius", [](CapsuleCollider& c) { c.SetRadius(2.1f); }},
        InputCase{"Direction",
                  [](CapsuleCollider& c) {
                      c.SetHeight(5.0f);
                      c.SetDirection(0);
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

// A capsule standing inside a box all along: a change of the flag or the layer alone makes the pair.
struct FlagCase {
    const char* name;
    // setUp runs before the first step and must leave the two unpaired; change runs after it and
    // must be enough to pair them.
    std::function<void(BoxCollider& volume, CapsuleCollider& capsule)> setUp, change;
};

class StandingOverlapTest : public test::PhysicsTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(StandingOverlapTest, AChangedFlagOrLayerPairsAtTheNextStep) {
    // Starts solid like the capsule, and two solids make no pair; rows that test something else
    // turn the trigger on in setUp.
    auto* volume = Box("Volume", {0, 0, 0}, {2, 2, 2}, false);
    auto* capsule = Object("Capsule", {0.5f, 0, 0})->AddComponent<CapsuleCollider>();
    GetParam().setUp(*volume, *capsule);
    FixedStep();
    Step(3);
    EXPECT_TRUE(TakeLog().empty()) << "no pair before the change";
    GetParam().change(*volume, *capsule);
    FixedStep();
    EXPECT_EQ(TakeLog(), (Log{"enter Volume<-Capsule", "enter Capsule<-Volume"}));
}

INSTANTIATE_TEST_SUITE_P(
    Table, StandingOverlapTest,
    ::testing::Values(
        FlagCase{"Trigger", [](BoxCollider&, CapsuleCollider&) {},
                 [](BoxCollider& volume, CapsuleCollider&) { volume.SetIsTrigger(true); }},
        FlagCase{"Layer",
                 [](BoxCollider& volume, CapsuleCollider& capsule) {
                     volume.SetIsTrigger(true);
                     // The volume stays on layer 0. The layer table is not touched again: the
                     // change only moves the capsule back to layer 0.
                     PhysicsWorld::Get().SetLayerCollision(0, 1, false);
                     capsule.GetGameObject().SetLayer(1);
                 },
                 [](BoxCollider&, CapsuleCollider& capsule) { capsule.GetGameObject().SetLayer(0); }},
        FlagCase{"VolumeSize",
                 [](BoxCollider& volume, CapsuleCollider& capsule) {
                     volume.SetIsTrigger(true);
                     // The face is at x = 0.1, short of the capsule at x = 1; at size 2 it reaches
                     // x = 1. The capsule stays still, so the pair must come from the volume's
                     // change.
                     volume.SetSize({0.2f, 0.2f, 0.2f});
                     capsule.GetTransform().SetPosition({1, 0, 0});
                 },
                 [](BoxCollider& volume, CapsuleCollider&) { volume.SetSize({2, 2, 2}); }}),
    [](const auto& info) { return std::string(info.param.name); });

class PutBackTest : public test::PhysicsTest {};

TEST_F(PutBackTest, AMovePutBackBeforeTheStepSendsNothing) {
    Box("Volume", {0, 0, 0}, {2, 2, 2}, true);
    auto* sphere = Sphere("Sphere", {3, 0, 0}, 0.5f, false);
    FixedStep();
    sphere->GetTransform().SetPosition({0, 0, 0});
    sphere->GetTransform().SetPosition({3, 0, 0});
    FixedStep();
    EXPECT_TRUE(TakeLog().empty());
    // The same move, now left in place, must pair; this shows the silence above came from the
    // return and not from a sphere that is no longer followed.
    sphere->GetTransform().SetPosition({0, 0, 0});
    FixedStep();
    EXPECT_EQ(TakeLog(), (Log{"enter Volume<-Sphere", "enter Sphere<-Volume"}));
}

}  // namespace
}  // namespace seaside
