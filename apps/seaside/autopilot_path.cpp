#include "apps/seaside/autopilot_path.h"

// The system package puts the Detour headers in their own folder; the runner links the engine, which links Detour.
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>
#include <string>

#include "engine/core/application.h"
#include "engine/navigation/nav_mesh_path_query.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

namespace seaside::app {
namespace {

constexpr int MaxQueryNodes = 2048;
// Obstacles are cut from the ground between these heights (the level's land lies at y = 0).
constexpr float KeepOffBottom = -1.0f;
constexpr float KeepOffTop = 2.0f;
// A solid box whose top stays below this is ground to walk on, not something in the way.
constexpr float GroundTop = 0.1f;

// The world's mesh leaves solid colliders out (its agents are steered round them by the crowd);
// the player's body is stopped by them, so its paths go round every solid box above the ground.
void AddSolidBoxes(NavMeshSources& sources) {
    for (BoxCollider* box : FindObjectsOfType<BoxCollider>()) {
        if (box->IsTrigger() || !box->Enabled() || !box->GetGameObject().ActiveInHierarchy()) continue;
        Vector3 corners[8];
        BoxCorners(box->GetTransform(), box->Center(), box->Size(), corners);
        float top = corners[0].y;
        for (const Vector3& c : corners) top = std::max(top, c.y);
        if (top > GroundTop) sources.AddObstacle(corners);
    }
}

}  // namespace

void AutopilotPaths::QueryFree::operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }

AutopilotPaths::AutopilotPaths() = default;
AutopilotPaths::~AutopilotPaths() = default;

bool AutopilotPaths::Rebuild(const NavMeshBuildSettings& settings, const std::vector<KeepOffArea>& keepOff) {
    _query.reset();
    _mesh.reset();
    GatherNavMeshSources(_sources);
    AddSolidBoxes(_sources);
    for (const KeepOffArea& area : keepOff) {
        NavMeshSources::Obstacle obstacle;
        const Vector2 c = area.centre, h = area.halfSize;
        obstacle.footprint = {{c.x - h.x, c.y - h.y}, {c.x + h.x, c.y - h.y}, {c.x + h.x, c.y + h.y}, {c.x - h.x, c.y + h.y}};
        obstacle.minY = KeepOffBottom;
        obstacle.maxY = KeepOffTop;
        _sources.obstacles.push_back(std::move(obstacle));
    }
    std::string error;
    _mesh = BuildNavMesh(_sources, settings, error);
    if (!_mesh) return false;
    _query.reset(dtAllocNavMeshQuery());
    if (dtStatusFailed(_query->init(_mesh.get(), MaxQueryNodes))) {
        _query.reset();
        _mesh.reset();
        return false;
    }
    return true;
}

bool AutopilotPaths::FindPath(const Vector3& from, const Vector3& to, std::vector<Vector3>& corners) const {
    corners.clear();
    if (!_query) return false;
    return FindStraightPath(*_query, dtQueryFilter(), from, to, corners);
}

}  // namespace seaside::app
