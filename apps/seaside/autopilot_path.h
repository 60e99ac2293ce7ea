#pragma once
// AutopilotPaths: path queries for the autopilot's walker. Its navigation mesh comes from the same
// sources and settings as the world's (engine/navigation), with every solid box above the ground cut
// out as an obstacle and each area to keep off marked as an area of its own; a query filter leaves
// out the areas kept off now. The mesh is built again only when the ground or the solid boxes
// changed or an area never marked is asked for; otherwise a new set of areas is a new filter. A
// build keeps the ground's height field (NavMeshBuilder), so a new box costs only the marking and
// the polygons. The world's mesh and crowd are never touched: the autopilot only reads the scene.
#include <cstdint>
#include <vector>

#include "engine/math/math.h"
#include "engine/navigation/nav_mesh_builder.h"
#include "engine/navigation/nav_mesh_path_query.h"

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

    // Paths from now on keep off these areas, over the loaded scenes as they are now (the mesh is
    // built again when they changed). False (and no mesh) when nothing is walkable.
    bool Rebuild(const NavMeshBuildSettings& settings, const std::vector<KeepOffArea>& keepOff);
    bool HasMesh() const { return _query.HasMesh(); }
    // How many times the mesh was built.
    int Builds() const { return _builds; }

    // The corners of a path from `from` to `to` (the last is the reachable point nearest `to`),
    // written into `corners` (its storage is reused). False when there is no mesh or no path.
    bool FindPath(const Vector3& from, const Vector3& to, std::vector<Vector3>& corners) const;

private:
    bool Build(const NavMeshBuildSettings& settings);
    std::uint64_t ExcludedMask(const std::vector<KeepOffArea>& keepOff, float radius) const;

    NavMeshSources _sources;
    std::uint64_t _sourcesHash = 0;  // of the sources and settings the mesh was built from
    std::vector<KeepOffArea> _marked;  // area id i + 1 is _marked[i]
    NavMeshBuilder _builder;
    NavMeshPathQuery _query;
    int _builds = 0;
};

}  // namespace seaside::app
