// Ray casts and overlap queries: the nearest hit with its point and normal, layer masks, triggers
// only when asked, and shapes of every kind.
#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "physics_test_world.h"

namespace seaside {
namespace {

class QueriesTest : public test::PhysicsTest {};

TEST_F(QueriesTest, ARayHitsTheNearestSolidWithPointAndNormal) {
    // Along +z the front faces lie at 9, 4 and 1. The farthest box is created first, so returning
    // the first collider made would fail the nearest-hit cases.
    Box("Far", {0, 0, 10}, {2, 2, 2}, false, false);
    Box("Near", {0, 0, 5}, {2, 2, 2}, false, false);
    Box("Volume", {0, 0, 2}, {2, 2, 2}, true, false);
    Sphere("Ball", {0, 0, -5}, 1, false, false);
    // The height includes the round ends: the capsule spans y from -1.5 to 1.5 and x from 4.5 to
    // 5.5. A ray down from y = 10 therefore travels 8.5, and one from x = 500 travels 494.5.
    auto* capsule = Object("Capsule", {5, 0, 0}, false)->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.5f);
    capsule->SetHeight(3.0f);

    struct Case {
        const char* name;
        Vector3 origin, direction;
        float maxDistance;
        QueryTriggers triggers;
        const char* expected;  // nullptr: no hit
        float distance;
        Vector3 normal;
    };
    // Distances are in world units whatever the direction's length: {0, 0, 7} still reports 4. The
    // 3.5 limit ends just short of the near box's face at 4.
    const Case cases[] = {
        {"nearest box", {0, 0, 0}, {0, 0, 1}, 100, QueryTriggers::Ignore, "Near", 4, {0, 0, -1}},
        {"trigger when asked", {0, 0, 0}, {0, 0, 1}, 100, QueryTriggers::Collide, "Volume", 1, {0, 0, -1}},
        {"too short", {0, 0, 0}, {0, 0, 1}, 3.5f, QueryTriggers::Ignore, nullptr, 0, {}},
        {"sphere behind", {0, 0, 0}, {0, 0, -1}, 100, QueryTriggers::Ignore, "Ball", 4, {0, 0, 1}},
        {"capsule side", {0, 0, 0}, {1, 0, 0}, 100, QueryTriggers::Ignore, "Capsule", 4.5f, {-1, 0, 0}},
        {"capsule end", {5, 10, 0}, {0, -1, 0}, 100, QueryTriggers::Ignore, "Capsule", 8.5f, {0, 1, 0}},
        {"unnormalised direction", {0, 0, 0}, {0, 0, 7}, 100, QueryTriggers::Ignore, "Near", 4, {0, 0, -1}},
        {"missing everything",
         {0, 0, 0},
         {0, 1, 0},
         Physics::Infinity,
         QueryTriggers::Ignore,
         nullptr,
         0,
         {}},
        {"from far outside",
         {500, 0, 0},
         {-1, 0, 0},
         Physics::Infinity,
         QueryTriggers::Ignore,
         "Capsule",
         494.5f,
         {1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        const bool any =
            Physics::Raycast(c.origin, c.direction, hit, c.maxDistance, Physics::AllLayers, c.triggers);
        // A wrong answer ends the test here, before the collider of a hit that never happened is
        // read.
        ASSERT_EQ(any, c.expected != nullptr);
        if (!any) continue;
        EXPECT_EQ(hit.collider->GetGameObject().Name(), c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        EXPECT_NEAR(glm::length(hit.normal - c.normal), 0.0f, 1e-4f);
        // The table's direction may be longer than 1, so it is normalised first; {0, 0, 7} times 4
        // would put the point at z = 28.
        EXPECT_NEAR(glm::length(hit.point - (c.origin + Math::Normalized(c.direction) * c.distance)), 0.0f,
                    1e-4f);
    }
}

TEST_F(QueriesTest, LayerMasksAndRotatedBoxes) {
    BoxCollider* wall = Box("Wall", {0, 0, 5}, {4, 4, 0.2f}, false, false);
    wall->GetGameObject().SetLayer(3);
    RaycastHit hit;
    // One bit stands for each layer: clearing bit 3 hides the wall, and setting bit 3 alone still
    // finds it.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, ~(1u << 3)));
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, 1u << 3));
    EXPECT_NEAR(hit.distance, 4.9f, 1e-4f);

    // Turned 90° about y the thin wall faces x: the ray along z passes its 0.2 thickness.
    wall->GetTransform().SetEulerAngles({0, 90, 0});
    // No physics step runs after the turn, so the new pose is passed on explicitly before the next
    // query.
    Physics::SyncTransforms();
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    // The side 4 long now lies along z, so the near face is at 5 - 2 = 3.
    EXPECT_NEAR(hit.distance, 3.0f, 1e-4f);
}

TEST_F(QueriesTest, OverlapsListWhatTheVolumeTouchesInCreationOrder) {
    // B is made before A, so the expected order cannot come from sorting by name. Both begin 0.5
    // from the origin, within the 0.6 query radius, as does the trigger above.
    Sphere("B", {1, 0, 0}, 0.5f, false, false);
    Box("A", {-1, 0, 0}, {1, 1, 1}, false, false);
    Sphere("Trigger", {0, 1, 0}, 0.5f, true, false);
    Sphere("Away", {10, 0, 0}, 0.5f, false, false);
    std::vector<Collider*> found;
    // Captures the list by reference, so each call names the results of the latest query.
    auto names = [&found] {
        std::vector<std::string> n;
        for (Collider* c : found) n.push_back(c->GetGameObject().Name());
        return n;
    };
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 0.6f, found), 2);
    EXPECT_EQ(names(), (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 0.6f, found, Physics::AllLayers, QueryTriggers::Collide), 3);
    // The box is given by half extents: it reaches 0.45, short of the neighbours at 0.5.
    EXPECT_EQ(Physics::OverlapBox({0, 0, 0}, {0.45f, 0.45f, 0.45f}, Quat::Identity, found), 0);
    // The same box turned 45° reaches the corners out towards both neighbours.
    EXPECT_EQ(Physics::OverlapBox({0, 0, 0}, {0.45f, 0.45f, 0.45f}, Quat::Euler(0, 0, 45), found), 2);
}

}  // namespace
}  // namespace seaside
