#pragma once
// NavMeshWalkable: marks its object as ground that agents may walk on, with the shape that the
// navigation mesh is built from: a box (its top is walked on, its sides block) or a plane (a flat
// rectangle of size x by z, walked on from above). Centre and size are in the object's local space;
// the object's world transform (rotation and scale included) places the shape. Changing it takes
// effect when the navigation mesh is next built (NavMeshSurface::BuildNavMesh).
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "engine/math/math.h"

namespace seaside {

struct NavMeshSources;

enum class NavMeshShape : std::int32_t { Box, Plane };

template <>
struct EnumNames<NavMeshShape> {
    static constexpr bool defined = true;
    static constexpr std::pair<NavMeshShape, const char*> values[] = {{NavMeshShape::Box, "Box"},
                                                                      {NavMeshShape::Plane, "Plane"}};
};

class NavMeshWalkable : public Component {
    SEASIDE_TYPE(NavMeshWalkable, Component)

public:
    NavMeshShape Shape() const { return _shape; }
    void SetShape(NavMeshShape shape) { _shape = shape; }
    const Vector3& Center() const { return _center; }
    void SetCenter(const Vector3& center) { _center = center; }
    const Vector3& Size() const { return _size; }
    void SetSize(const Vector3& size) { _size = size; }

    // Adds the shape's triangles, in world space.
    void AddTo(NavMeshSources& sources) const;

private:
    NavMeshShape _shape = NavMeshShape::Plane;
    Vector3 _center{0, 0, 0};
    Vector3 _size{10, 1, 10};  // a plane uses x and z
};

}  // namespace seaside
