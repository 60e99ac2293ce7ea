#pragma once
// World-space collision shapes and the geometry the physics module needs on them: bounds, overlap
// tests, ray intersection and the push-out contact of a character capsule. Spheres are capsules
// with a zero-length segment, so every rounded shape is "a segment plus a radius".
#include <cstdint>

#include "engine/math/math.h"

namespace seaside {

struct Aabb {
    Vector3 min{0, 0, 0};
    Vector3 max{0, 0, 0};

    bool Overlaps(const Aabb& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y &&
               min.z <= o.max.z && max.z >= o.min.z;
    }
};

enum class ShapeKind : std::uint8_t { Box, Rounded };

// A shape placed in the world. Box: centre, axes (the columns: world directions of the local x, y, z)
// and half extents. Rounded: the segment a–b swept by radius (a sphere when a == b).
struct WorldShape {
    ShapeKind kind = ShapeKind::Rounded;
    Vector3 center{0, 0, 0};
    glm::mat3 axes{1.0f};
    Vector3 halfExtents{0, 0, 0};
    Vector3 a{0, 0, 0};
    Vector3 b{0, 0, 0};
    float radius = 0;
    Aabb bounds;

    static WorldShape Box(const Vector3& center, const Quaternion& rotation, const Vector3& halfExtents);
    static WorldShape Sphere(const Vector3& center, float radius);
    static WorldShape Capsule(const Vector3& a, const Vector3& b, float radius);
};

struct RayHitInfo {
    float distance = 0;
    Vector3 normal{0, 1, 0};
};

// A contact that pushes a capsule out of a shape: move the capsule by normal × depth.
struct PushOut {
    Vector3 normal{0, 1, 0};
    float depth = 0;
};

namespace ShapeGeometry {
bool Overlap(const WorldShape& s, const WorldShape& t);
// The nearest intersection of the ray origin + direction × d, 0 ≤ d ≤ maxDistance (direction unit
// length) with the shape. A ray that starts inside hits at distance 0 with the normal against it.
bool Raycast(const WorldShape& s, const Vector3& origin, const Vector3& direction, float maxDistance,
             RayHitInfo& hit);
// How far the capsule (a rounded shape) reaches into the shape, and in which direction it leaves.
bool CapsulePushOut(const WorldShape& capsule, const WorldShape& s, PushOut& out);
// Closest points between the segments p1–q1 and p2–q2.
void ClosestSegmentPoints(const Vector3& p1, const Vector3& q1, const Vector3& p2, const Vector3& q2,
                          Vector3& c1, Vector3& c2);
}  // namespace ShapeGeometry

}  // namespace seaside
