// Transforms, handles and the coordinate conventions.
#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/math/animation_curve.h"
#include "engine/math/math.h"
#include "engine/math/random.h"
#include "support/test_world.h"

namespace seaside {
namespace {

// Compares axis by axis with an absolute tolerance. A failure is reported at the lines in here and
// not at the caller's, so the values in the message are the way to tell which call failed.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(ConventionsTest, YawPitchRollAndLookRotation) {
    ExpectNear(Quat::Euler(0, 90, 0) * Vec3::Forward, Vec3::Right);  // yaw 90 turns +Z into +X
    ExpectNear(Quat::Euler(90, 0, 0) * Vec3::Forward, Vec3::Down);   // pitch 90 looks down
    ExpectNear(Quat::Euler(0, 0, 90) * Vec3::Right, Vec3::Up);       // roll 90 turns +X into +Y
    // Z, then X, then Y: roll first, yaw last.
    const Quaternion q = Quat::Euler(30, 60, 45);
    // The rightmost factor acts on a vector first, so this product rolls by 45, pitches by 30 and
    // yaws by 60 in that order. Swapping factors gives another rotation.
    const Quaternion manual = Quat::AngleAxis(60, Vec3::Up) * Quat::AngleAxis(30, Vec3::Right) *
                              Quat::AngleAxis(45, Vec3::Forward);
    // The angle between the two is checked, not their components, because a quaternion and its
    // negation have different components but describe the same rotation.
    EXPECT_LT(Quat::Angle(q, manual), 1e-3f);
    // These values are degrees, so the wider tolerance still means a hundredth of a degree.
    ExpectNear(Quat::ToEuler(q), Vector3(30, 60, 45), 1e-2f);
    ExpectNear(Quat::LookRotation(Vec3::Right) * Vec3::Forward, Vec3::Right);
    // The direction has length 2, so callers need not normalize it, and looking straight back must
    // turn about the up axis without tipping it over.
    ExpectNear(Quat::LookRotation(Vector3(0, 0, -2)) * Vec3::Up, Vec3::Up);
    // A zero direction has nothing to look at; the result is the identity rotation and not an
    // invalid one.
    EXPECT_LT(Quat::Angle(Quat::LookRotation(Vec3::Zero), Quat::Identity), 1e-4f);
}

class TransformTest : public test::WorldTest {
protected:
    // The base set-up runs first, then every test gets a scene "s" to create its objects in. It is
    // also the active scene that the path lookup in the cycle test searches.
    void SetUp() override {
        WorldTest::SetUp();
        SceneManager::CreateScene("s");
    }
};

TEST_F(TransformTest, WorldPoseFollowsParentsAndReparentingKeepsWorldOrLocal) {
    auto* parent = GameObject::Create("parent");
    auto* child = GameObject::Create("child", &parent->GetTransform());
    Transform& p = parent->GetTransform();
    Transform& c = child->GetTransform();
    p.SetPosition({10, 0, 0});
    p.SetRotation(Quat::Euler(0, 90, 0));
    p.SetLocalScale({2, 2, 2});
    c.SetLocalPosition({0, 0, 1});
    // The local offset (0,0,1) is scaled by 2 to (0,0,2), turned by yaw 90 to (2,0,0) and moved by
    // the parent's (10,0,0), which gives (12,0,0).
    ExpectNear(c.Position(), {12, 0, 0});
    p.SetPosition({0, 0, 0});  // cached world values are invalidated below the parent
    ExpectNear(c.Position(), {2, 0, 0});

    // With true the world pose is kept: the child stays at (2,0,0), and the parent's scale of 2
    // passes into its own scale now that no parent supplies it.
    c.SetParent(nullptr, true);
    ExpectNear(c.Position(), {2, 0, 0});
    ExpectNear(c.LossyScale(), {2, 2, 2});
    // With false the local values are kept and the world pose changes: local (2,0,0) is scaled to
    // (4,0,0), and yaw 90 turns +X into -Z, so the child lands at (0,0,-4).
    c.SetParent(&p, false);
    ExpectNear(c.LocalPosition(), {2, 0, 0});
    ExpectNear(c.Position(), {0, 0, -4});
}

TEST_F(TransformTest, RefusesCyclesAndKeepsChildOrder) {
    // The capture has to exist before the refused call, or the one error it logs would not be
    // counted.
    LogCapture log;
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b", &a->GetTransform());
    auto* c = GameObject::Create("c", &a->GetTransform());
    // "b" is already a child of "a", so this would close a loop. The call is refused with one
    // logged error, and the hierarchy stays as it was, child order included.
    a->GetTransform().SetParent(&b->GetTransform());
    EXPECT_EQ(a->GetTransform().Parent(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_EQ(a->GetTransform().GetChild(0), &b->GetTransform());
    EXPECT_EQ(a->GetTransform().GetChild(1), &c->GetTransform());
    EXPECT_EQ(a->GetTransform().Find("c"), &c->GetTransform());
    EXPECT_EQ(SceneManager::ActiveScene()->Find("a/b"), b);
}

TEST_F(TransformTest, RefsReadEmptyOnceTheTargetIsDestroyed) {
    auto* go = GameObject::Create("x");
    Transform* t = &go->GetTransform();
    Ref<GameObject> object(go);
    Ref<Transform> transform(t);
    Ref<GameObject> copy = object;
    EXPECT_TRUE(object == copy);
    // The object is gone when this call returns, with no frame step needed, and its transform goes
    // with it. From here on go and t dangle; only the Refs may still be asked.
    DestroyImmediate(go);
    EXPECT_FALSE(object);
    EXPECT_FALSE(transform);
    EXPECT_TRUE(object == nullptr);
    auto* other = GameObject::Create("y");  // may reuse the handle slot
    EXPECT_FALSE(object) << "a new object in the same slot is not the old target";
    // Comparing slots alone would make these two equal if "y" took over the slot of "x", so the
    // comparison must also tell apart the objects that used it.
    EXPECT_FALSE(object == Ref<GameObject>(other));
}

TEST_F(TransformTest, FindsComponentsInChildrenParentsAndScenes) {
    class Marker : public Component {};
    auto* root = GameObject::Create("root");
    auto* mid = GameObject::Create("mid", &root->GetTransform());
    auto* leaf = GameObject::Create("leaf", &mid->GetTransform());
    Marker* m = leaf->AddComponent<Marker>();
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), m);
    // The upward search starts at the object itself, so it returns the leaf's own Transform and
    // not that of "mid".
    EXPECT_EQ(leaf->GetComponentInParent<Transform>(), &leaf->GetTransform());
    // Only the middle object is switched off, yet the leaf's component drops out of the default
    // searches, because an inactive ancestor makes everything below it inactive. Passing true
    // includes such objects.
    mid->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true), m);
    EXPECT_TRUE(FindObjectsOfType<Marker>().empty());
    EXPECT_EQ(FindObjectsOfType<Marker>(true).size(), 1u);
}

// The change count is what lets a reader that kept a world pose skip reading it again: every
// change of the world values below a transform must move the count, and reading must not.
struct ChangeCase {
    // Becomes the suffix of the generated test name, so it must be unique in the table and hold
    // only letters, digits and underscores.
    const char* name;
    // A plain function pointer, so the lambdas in the table can't capture anything. They reach the
    // leaf as the parent's child 0.
    void (*change)(Transform& grandparent, Transform& parent, Transform& other);
};

class TransformChangeCountTest : public TransformTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(TransformChangeCountTest, EveryChangeAboveALeafIsCounted) {
    Transform& grandparent = GameObject::Create("Grandparent")->GetTransform();
    Transform& parent = GameObject::Create("Parent", &grandparent)->GetTransform();
    Transform& leaf = GameObject::Create("Leaf", &parent)->GetTransform();
    Transform& other = GameObject::Create("Other")->GetTransform();
    // Moved off the origin so that reparenting with local values kept really changes the pose: the
    // leaf goes from (1,0,0) to (6,0,0).
    other.SetPosition({5, 0, 0});
    leaf.SetLocalPosition({1, 0, 0});
    (void)leaf.Position();  // read: clean, as a reader leaves it
    // Stands for the count that a reader keeps beside its cached pose; each later check compares
    // against this value.
    const std::uint64_t before = leaf.ChangeCount();
    (void)leaf.Position();
    (void)leaf.LossyScale();
    EXPECT_EQ(leaf.ChangeCount(), before) << "reading is no change";

    GetParam().change(grandparent, parent, other);
    EXPECT_NE(leaf.ChangeCount(), before);
    // A second change before anyone reads still leaves the count apart from the kept one.
    const std::uint64_t afterFirst = leaf.ChangeCount();
    grandparent.SetPosition({0, 0, 9});
    // Equality is allowed here. The leaf has not been read since the first change, so a second one
    // need not be counted again, and in the reparenting cases the grandparent may no longer be
    // above the leaf. What must not happen is a return to the kept count.
    EXPECT_GE(leaf.ChangeCount(), afterFirst);
    EXPECT_NE(leaf.ChangeCount(), before);
}

// The case that keeps the world pose must move the count as well, although the leaf stays at
// (1,0,0): its local position becomes (-4,0,0) under the new parent.
INSTANTIATE_TEST_SUITE_P(
    Table, TransformChangeCountTest,
    ::testing::Values(
        ChangeCase{"OwnMove", [](Transform&, Transform& p, Transform&) { p.GetChild(0)->SetPosition({2, 0, 0}); }},
        ChangeCase{"ParentMove", [](Transform&, Transform& p, Transform&) { p.SetLocalPosition({0, 1, 0}); }},
        ChangeCase{"GrandparentMove", [](Transform& g, Transform&, Transform&) { g.SetPosition({0, 1, 0}); }},
        ChangeCase{"Reparent",
                   [](Transform&, Transform& p, Transform& o) { p.GetChild(0)->SetParent(&o, false); }},
        ChangeCase{"ReparentKeepingTheWorldPose",
                   [](Transform&, Transform& p, Transform& o) { p.GetChild(0)->SetParent(&o, true); }},
        ChangeCase{"ParentReparented", [](Transform&, Transform& p, Transform& o) { p.SetParent(&o, false); }},
        ChangeCase{"OwnScale",
                   [](Transform&, Transform& p, Transform&) { p.GetChild(0)->SetLocalScale({2, 2, 2}); }},
        ChangeCase{"ParentScale", [](Transform&, Transform& p, Transform&) { p.SetLocalScale({1, 3, 1}); }},
        ChangeCase{"OwnRotation",
                   [](Transform&, Transform& p, Transform&) { p.GetChild(0)->SetEulerAngles({0, 90, 0}); }},
        ChangeCase{"ParentRotation", [](Transform&, Transform& p, Transform&) { p.SetLocalEulerAngles({0, 0, 45}); }},
        ChangeCase{"ReadParentThenMoveIt",
                   [](Transform& g, Transform& p, Transform&) {
                       g.SetPosition({3, 0, 0});
                       (void)p.Position();  // the parent clean again, the leaf still dirty below it
                       p.SetLocalPosition({0, 0, 1});
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransformTest, SettingTheValueItHasIsNoChangeButTheOtherZeroIs) {
    Transform& t = GameObject::Create("T")->GetTransform();
    t.SetLocalPosition({1, 0, 2});
    (void)t.Position();
    const std::uint64_t before = t.ChangeCount();
    t.SetLocalPosition({1, 0, 2});
    // For a transform without a parent, world and local position are the same, so writing back
    // what was read is no change.
    t.SetPosition(t.Position());
    // Identity rotation and scale 1 are what a new transform starts with, so these two calls set
    // nothing new either.
    t.SetLocalRotation(Quat::Identity);
    t.SetLocalScale({1, 1, 1});
    EXPECT_EQ(t.ChangeCount(), before);
    // -0.0f == 0.0f is true in floating point, so a test for "same value" by plain equality would
    // miss this change. The setter has to tell the two zeros apart.
    t.SetLocalPosition({1, -0.0f, 2});
    EXPECT_NE(t.ChangeCount(), before);
}

TEST(MathTest, RandomRangesAndCurves) {
    Random::InitState(7);
    bool sawMin = false;
    for (int i = 0; i < 10000; ++i) {
        // The possible results are 0, 1 and 2. Over 10000 draws sawMin shows that the bottom value
        // is really reached, and the fixed seed makes each run draw the same numbers.
        const int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3) << "integer ranges exclude the top";
        const float f = Random::Range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        // Unlike the integer overload, the float range may return its top value.
        ASSERT_LE(f, 2.0f);
        sawMin = sawMin || v == 0;
        ASSERT_LE(glm::length(Random::InsideUnitCircle()), 1.0f);
        ASSERT_LE(glm::length(Random::InsideUnitSphere()), 1.0f);
    }
    EXPECT_TRUE(sawMin);
    Random::InitState(7);
    const float first = Random::Value();
    Random::InitState(7);
    EXPECT_EQ(Random::Value(), first) << "seeding makes runs reproducible";

    // A line from (0,0) to (2,4) rises by 2 per unit of time, so time 1 gives 2. Times -1 and 5
    // lie outside the keys and hold the end values 0 and 4 instead of extending the line.
    const AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_FLOAT_EQ(line.Evaluate(1), 2);
    EXPECT_FLOAT_EQ(line.Evaluate(-1), 0) << "clamped before the first key";
    EXPECT_FLOAT_EQ(line.Evaluate(5), 4) << "clamped after the last key";
    // With both tangents flat, a cubic segment follows 3t² - 2t³: 0.5 at the middle, and about
    // 0.156 at 0.25, below the straight line.
    const AnimationCurve ease({{0, 0, 0, 0}, {1, 1, 0, 0}});
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    EXPECT_LT(ease.Evaluate(0.25f), 0.25f) << "flat tangents ease in";
}

}  // namespace
}  // namespace seaside
