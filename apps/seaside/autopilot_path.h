#pragma once
// AutopilotPaths: path queries for the autopilot's walker. It builds its own navigation mesh from
// the same sources and settings as the world's (engine/navigation), with the unlock spots it must
// not step on and every solid box above the ground cut out as obstacles, and answers straight
// paths (corners) over it. The world's mesh and crowd are never touched: the autopilot only reads
// the scene.
#include <memory>
#include <vector>

#include "engine/math/math.h"
#include "engine/navigation/nav_mesh_builder.h"

class dtNavMeshQuery;

namespace seaside::app {

// A ground rectangle to keep off (x, z centre and half extents).
struct KeepOffArea {
    Vector2 centre{0, 0};
    Vector2 halfSize{0, 0};
    bool operator==(const KeepOffArea&) const = default;
};

class AutopilotPaths {
public:
    AutopilotPaths();
    ~AutopilotPaths();
    AutopilotPaths(const AutopilotPaths&) = delete;
    AutopilotPaths& operator=(const AutopilotPaths&) = delete;

    // Rebuilds the mesh from the loaded scenes with the areas cut out. False (and no mesh) when
    // nothing is walkable.
    bool Rebuild(const NavMeshBuildSettings& settings, const std::vector<KeepOffArea>& keepOff);
    bool HasMesh() const { return static_cast<bool>(_mesh); }

    // The corners of a path from `from` to `to` (the last is the reachable point nearest `to`),
    // written into `corners` (its storage is reused). False when there is no mesh or no path.
    bool FindPath(const Vector3& from, const Vector3& to, std::vector<Vector3>& corners) const;

private:
    struct QueryFree {
        void operator()(dtNavMeshQuery* query) const;
    };
    NavMeshSources _sources;
    NavMeshPtr _mesh;
    std::unique_ptr<dtNavMeshQuery, QueryFree> _query;
};

}  // namespace seaside::app
