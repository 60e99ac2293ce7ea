/*
 * Turns the component's local box into eight world corners and hands them to the sources, which
 * keep just a flat footprint and a height range.
 */
#include "engine/navigation/nav_mesh_obstacle.h"

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/navigation/nav_mesh_sources.h"

namespace seaside {

void NavMeshObstacle::AddTo(NavMeshSources& sources) const {
    Vector3 corners[8];
    BoxCorners(GetGameObject().GetTransform(), _center, _size, corners);
    sources.AddObstacle(corners);
}

SEASIDE_REGISTER(NavMeshObstacle) {
    t.Field("_center", &NavMeshObstacle::_center).Field("_size", &NavMeshObstacle::_size);
}

}  // namespace seaside
