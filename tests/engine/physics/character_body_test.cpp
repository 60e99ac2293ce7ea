// Character bodies: sliding along walls, stopping at them, standing on floors without jitter,
// stepping onto low ledges; triggers never block them.
#include "engine/physics/character_body.h"

#include <gtest/gtest.h>

#include "physics_test_world.h"

namespace seaside {
namespace {

class CharacterBodyTest : public test::PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        Box("Floor", {0, -0.5f, 0}, {40, 1, 40}, false, false);  // top at y = 0
    }
    // A body of radius 0.5 and height 2 standing on the floor at (x, z).
    static CharacterBody* Body(float x, float z) {
        GameObject* object = Object("Body", {x, 1, z}, false);
        return object->AddComponent<CharacterBody>();
    }
    static Vector3 Position(const CharacterBody* body) { return body->GetTransform().Position(); }
};

TEST_F(CharacterBodyTest, StandsOnAFlatFloorGroundedEveryFrameWithoutJitter) {
    CharacterBody* body = Body(0, 0);
    for (int frame = 0; frame < 120; ++frame) {
        body->Move(Vector3(0.05f, -9.81f * 0.02f, 0));  // walk with gravity
        ASSERT_TRUE(body->IsGrounded()) << "frame " << frame;
        ASSERT_NEAR(Position(body).y, 1.0f, 1e-3f) << "frame " << frame;
    }
    EXPECT_NEAR(Position(body).x, 6.0f, 1e-3f);
    body->Move(Vector3(0, 1, 0));
    EXPECT_FALSE(body->IsGrounded());
}

TEST_F(CharacterBodyTest, WhatTheBodyCarriesNeverPushesIt) {
    CharacterBody* body = Body(0, 0);
    GameObject* carried = GameObject::Create("Carried", &body->GetTransform());
    carried->GetTransform().SetLocalPosition({0, 0, 0.6f});  // a solid sphere overlapping the capsule
    carried->AddComponent<SphereCollider>()->SetRadius(0.4f);
    for (int frame = 0; frame < 30; ++frame) body->Move(Vector3(0.05f, -0.2f, 0));
    EXPECT_NEAR(Position(body).x, 1.5f, 1e-3f) << "walked at its own pace";
    EXPECT_NEAR(Position(body).z, 0.0f, 1e-4f) << "not pushed off its line";
    EXPECT_TRUE(body->IsGrounded());
}

TEST_F(CharacterBodyTest, SlidesAlongAWallAndStopsAtIt) {
    Box("Wall", {0, 1, 3}, {20, 2, 1}, false, false);  // its near face at z = 2.5
    CharacterBody* body = Body(0, 0);
    // Straight into the wall: stops with the capsule touching it.
    for (int i = 0; i < 20; ++i) body->Move({0, -0.1f, 0.3f});
    EXPECT_NEAR(Position(body).z, 2.0f, 1e-3f);
    EXPECT_NEAR(Position(body).x, 0.0f, 1e-4f);
    EXPECT_TRUE(body->LastCollisionFlags() & CollisionSides);
    EXPECT_TRUE(body->IsGrounded());
    // Diagonally: the part into the wall is removed, the part along it stays.
    body->Move({1, -0.1f, 1});
    EXPECT_NEAR(Position(body).x, 1.0f, 1e-3f);
    EXPECT_NEAR(Position(body).z, 2.0f, 1e-3f);
}

TEST_F(CharacterBodyTest, StepsOntoLowLedgesButNotHighOnesAndPassesTriggers) {
    Box("Kerb", {0, 0.1f, 3}, {20, 0.2f, 2}, false, false);    // 0.2 high: below the step offset
    Box("Ledge", {0, 0.5f, -3}, {20, 1.0f, 2}, false, false);  // 1.0 high
    Box("Volume", {3, 1, 0}, {1, 2, 1}, true, false);
    CharacterBody* body = Body(0, 0);
    body->Move({0, -0.01f, 0});
    for (int i = 0; i < 30; ++i) body->Move({0, -0.1f, 0.1f});
    EXPECT_GT(Position(body).z, 2.5f);
    EXPECT_NEAR(Position(body).y, 1.2f, 0.02f) << "standing on the kerb";
    for (int i = 0; i < 80; ++i) body->Move({0, -0.1f, -0.1f});
    EXPECT_NEAR(Position(body).z, -1.5f, 1e-2f) << "stopped at the ledge";
    for (int i = 0; i < 60; ++i) body->Move({0.1f, -0.1f, 0});
    EXPECT_GT(Position(body).x, 5.0f) << "the trigger volume did not block";
}

}  // namespace
}  // namespace seaside
