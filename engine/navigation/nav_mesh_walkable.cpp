/*
 * Adds the component's shape to the sources in world space: a box as its six faces, a plane as two
 * triangles that share the diagonal from a to c.
 */
#include "engine/navigation/nav_mesh_walkable.h"

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/navigation/nav_mesh_sources.h"

namespace seaside {

void NavMeshWalkable::AddTo(NavMeshSources& sources) const {
    const Transform& transform = GetGameObject().GetTransform();
    if (_shape == NavMeshShape::Box) {
        Vector3 corners[8];
        BoxCorners(transform, _center, _size, corners);
        sources.AddBox(corners);
        return;
    }
    // The y size is ignored: a plane is flat at the height of _center.
    const Vector3 half{_size.x * 0.5f, 0, _size.z * 0.5f};
    const Vector3 a = transform.TransformPoint(_center + Vector3{-half.x, 0, -half.z});
    const Vector3 b = transform.TransformPoint(_center + Vector3{half.x, 0, -half.z});
    const Vector3 c = transform.TransformPoint(_center + Vector3{half.x, 0, half.z});
    const Vector3 d = transform.TransformPoint(_center + Vector3{-half.x, 0, half.z});
    // The transformed up axis picks the walkable side. Unrotated, a, b, c wind to face down, so
    // AddTriangle swaps two indices to turn them up.
    const Vector3 up = transform.TransformDirection(Vec3::Up);
    sources.AddTriangle(a, b, c, up);
    sources.AddTriangle(a, c, d, up);
}

SEASIDE_REGISTER(NavMeshWalkable) {
    t.Field("_shape", &NavMeshWalkable::_shape)
        .Field("_center", &NavMeshWalkable::_center)
        .Field("_size", &NavMeshWalkable::_size);
}

}  // namespace seaside
