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

struct InputCase {
    const char* name;
    // Brings a capsule lying 3 m from a 2 m trigger box into it, one input changed.
    std::function<void(CapsuleCollider&)> change;
};

class ShapeInputsTest : public test::PhysicsTest, public ::testing::WithParamInterface<InputCase> {};

TEST_P(ShapeInputsTest, AChangedInputMovesTheShapeAtTheNextStep) {
    Box("Volume", {0, 0, 0}, {2, 2, 2}, true);
    GameObject* parent = Object("Parent", {0, 0, 0}, false);
    auto* capsule = Object("Capsule", {3, 0, 0})->AddComponent<CapsuleCollider>();
    capsule->GetTransform().SetParent(&parent->GetTransform());
    capsule->SetRadius(0.5f);
    capsule->SetHeight(1.0f);
    capsule->SetDirection(1);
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
                      c.SetHeight(5.0f);
                      c.GetTransform().SetEulerAngles({0, 0, 90});  // the long axis now points at the box
                  }},
        InputCase{"Center", [](CapsuleCollider& c) { c.SetCenter({-1.8f, 0, 0}); }},
        InputCase{"Radius", [](CapsuleCollider& c) { c.SetRadius(2.1f); }},
        InputCase{"Direction",
                  [](CapsuleCollider& c) {
                      c.SetHeight(5.0f);
                      c.SetDirection(0);
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace seaside
