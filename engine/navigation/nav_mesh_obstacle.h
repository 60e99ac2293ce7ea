#pragma once
// NavMeshObstacle: a solid box that agents walk around. Its footprint, widened by the agent
// radius, is cut out of the navigation mesh wherever the walkable ground lies between the box's
// bottom (less the agent's climb) and its top. Centre and size are in the object's local space.
// Changing it takes effect when the navigation mesh is next built.
#include "engine/core/component.h"
#include "engine/math/math.h"

namespace seaside {

struct NavMeshSources;

class NavMeshObstacle : public Component {
    SEASIDE_TYPE(NavMeshObstacle, Component)

public:
    const Vector3& Center() const { return _center; }
    void SetCenter(const Vector3& center) { _center = center; }
    const Vector3& Size() const { return _size; }
    void SetSize(const Vector3& size) { _size = size; }

    void AddTo(NavMeshSources& sources) const;

private:
    Vector3 _center{0, 0, 0};
    Vector3 _size{1, 1, 1};
};

}  // namespace seaside
