#pragma once
// Physics: the queries and settings gameplay uses. Queries see the colliders where the last sync
// found them: the physics step syncs; a new frame, a collider joining or leaving, or a shape changed
// through a collider's setters marks the world stale, and the next query syncs again.
// SyncTransforms() forces it after moving objects (or changing layers) by hand within a frame.
// Ray casts and overlaps ignore triggers unless asked (QueryTriggers::Collide).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/ray.h"

namespace seaside {

class Collider;

struct RaycastHit {
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 1, 0};
    float distance = 0;
    Collider* collider = nullptr;  // valid until the collider leaves; do not keep it across frames
};

namespace Physics {
inline constexpr std::uint32_t AllLayers = 0xffffffffu;
inline constexpr float Infinity = 1e30f;

bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance = Infinity,
             std::uint32_t layerMask = AllLayers, QueryTriggers triggers = QueryTriggers::Ignore);
bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
             std::uint32_t layerMask = AllLayers, QueryTriggers triggers = QueryTriggers::Ignore);
// The colliders overlapping the volume, in creation order; results is cleared first. Returns the count.
int OverlapSphere(const Vector3& center, float radius, std::vector<Collider*>& results,
                  std::uint32_t layerMask = AllLayers, QueryTriggers triggers = QueryTriggers::Ignore);
int OverlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& rotation,
               std::vector<Collider*>& results, std::uint32_t layerMask = AllLayers,
               QueryTriggers triggers = QueryTriggers::Ignore);
void SyncTransforms();

Vector3 Gravity();
void SetGravity(const Vector3& gravity);
void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
bool GetIgnoreLayerCollision(int layer1, int layer2);
int NameToLayer(const std::string& name);   // -1 when unknown
const std::string& LayerToName(int layer);  // empty when unnamed
}  // namespace Physics

}  // namespace seaside
