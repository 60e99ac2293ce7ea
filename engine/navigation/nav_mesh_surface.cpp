/*
 * Holds the build settings as registered fields and passes them to NavigationWorld, in Awake and
 * whenever BuildNavMesh is called. A flag records that a build by this surface has succeeded;
 * without it, destroying the surface leaves the world's mesh alone.
 */
#include "engine/navigation/nav_mesh_surface.h"

#include "engine/core/registry.h"
#include "engine/navigation/navigation_world.h"

namespace seaside {

NavMeshBuildSettings NavMeshSurface::Settings() const {
    // Filled by position: the order must match the members of NavMeshBuildSettings, since all six
    // are floats and a swap would still compile.
    return {_agentRadius, _agentHeight, _agentClimb, _agentSlope, _cellSize, _cellHeight};
}

void NavMeshSurface::SetSettings(const NavMeshBuildSettings& s) {
    _agentRadius = s.agentRadius;
    _agentHeight = s.agentHeight;
    _agentClimb = s.agentMaxClimb;
    _agentSlope = s.agentMaxSlope;
    _cellSize = s.cellSize;
    _cellHeight = s.cellHeight;
}

bool NavMeshSurface::BuildNavMesh() {
    const bool ok = NavigationWorld::Get().Build(Settings(), this);
    // A failed rebuild leaves the previous mesh in the world, so an earlier success still counts.
    _built = _built || ok;
    return ok;
}

void NavMeshSurface::RemoveData() {
    if (!_built) return;
    _built = false;
    NavigationWorld::Get().ClearNavMesh();
}

void NavMeshSurface::Awake() {
    BuildNavMesh();
}

void NavMeshSurface::OnDestroy() {
    RemoveData();
}

SEASIDE_REGISTER(NavMeshSurface) {
    t.Field("_agentRadius", &NavMeshSurface::_agentRadius, {0, 50})
        .Field("_agentHeight", &NavMeshSurface::_agentHeight, {0.01, 100})
        .Field("_agentClimb", &NavMeshSurface::_agentClimb, {0, 50})
        .Field("_agentSlope", &NavMeshSurface::_agentSlope, {0, 90})
        .Field("_cellSize", &NavMeshSurface::_cellSize, {0.01, 10})
        .Field("_cellHeight", &NavMeshSurface::_cellHeight, {0.01, 10})
        .Method("BuildNavMesh", &NavMeshSurface::BuildNavMesh);
}

}  // namespace seaside
