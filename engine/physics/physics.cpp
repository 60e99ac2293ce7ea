/*
 * Forwards gameplay queries and settings to the single PhysicsWorld, and holds no state of its
 * own. Queries adapt their arguments and results on the way: ray hits gain a world point, and
 * overlap lists are emptied before the world fills them.
 */
#include "engine/physics/physics.h"

namespace seaside {

// hit is written only when something was hit, so on false it keeps its earlier contents.
bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      std::uint32_t layerMask, QueryTriggers triggers) {
    PhysicsWorld::RayResult result;
    if (!PhysicsWorld::Get().Raycast(origin, direction, maxDistance, layerMask, triggers, result))
        return false;
    hit.collider = result.collider;
    hit.distance = result.distance;
    hit.normal = result.normal;
    // The distance is measured along the unit direction, so callers may pass any length: from the
    // origin along (0, 0, 2), a hit at distance 5 lies at (0, 0, 5).
    hit.point = origin + Math::Normalized(direction) * result.distance;
    return true;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, std::uint32_t layerMask,
                      QueryTriggers triggers) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

int Physics::OverlapSphere(const Vector3& center, float radius, std::vector<Collider*>& results,
                           std::uint32_t layerMask, QueryTriggers triggers) {
    results.clear();
    PhysicsWorld::Get().Overlap(WorldShape::Sphere(center, radius), layerMask, triggers, results);
    return static_cast<int>(results.size());
}

// Negative half extents are made positive, so they describe the same box.
int Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& rotation,
                        std::vector<Collider*>& results, std::uint32_t layerMask, QueryTriggers triggers) {
    results.clear();
    PhysicsWorld::Get().Overlap(WorldShape::Box(center, rotation, glm::abs(halfExtents)), layerMask, triggers,
                                results);
    return static_cast<int>(results.size());
}

// Moving a transform by hand does not go through a collider's setters, so the world has to be
// marked stale before the sync is requested.
void Physics::SyncTransforms() {
    PhysicsWorld::Get().MarkStale();
    PhysicsWorld::Get().EnsureSynced();
}

Vector3 Physics::Gravity() {
    return PhysicsWorld::Get().Gravity();
}
void Physics::SetGravity(const Vector3& gravity) {
    PhysicsWorld::Get().SetGravity(gravity);
}
// The world stores which layers collide, the opposite of ignore, hence the negation here and in
// GetIgnoreLayerCollision.
void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    PhysicsWorld::Get().SetLayerCollision(layer1, layer2, !ignore);
}
bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    return !PhysicsWorld::Get().LayersCollide(layer1, layer2);
}
int Physics::NameToLayer(const std::string& name) {
    return PhysicsWorld::Get().NameToLayer(name);
}
const std::string& Physics::LayerToName(int layer) {
    return PhysicsWorld::Get().LayerName(layer);
}

}  // namespace seaside
