#pragma once
// Builds a single-tile navigation mesh from walkable triangles and obstacles (Recast), ready for
// path queries and the crowd (Detour). Internal to engine/navigation (and the autopilot's paths).
#include <memory>
#include <string>

#include "engine/navigation/nav_mesh_sources.h"

class dtNavMesh;

namespace seaside {

// What kind of agent the mesh is built for, in world units and degrees.
struct NavMeshBuildSettings {
    float agentRadius = 0.5f;    // the mesh keeps this far from walls and obstacles
    float agentHeight = 2.0f;    // the clearance needed above the ground
    float agentMaxClimb = 0.4f;  // the highest step walked up
    float agentMaxSlope = 45.0f;
    float cellSize = 0.2f;    // horizontal resolution
    float cellHeight = 0.1f;  // vertical resolution
    bool operator==(const NavMeshBuildSettings&) const = default;
};

struct NavMeshDeleter {
    void operator()(dtNavMesh* mesh) const;
};
using NavMeshPtr = std::unique_ptr<dtNavMesh, NavMeshDeleter>;

// The mesh, or nullptr with the reason in error (nothing walkable, a step of the build failed).
NavMeshPtr BuildNavMesh(const NavMeshSources& sources, const NavMeshBuildSettings& settings,
                        std::string& error);

// Builds meshes as BuildNavMesh does, keeping the ground between builds: the height field made from
// the walkable triangles (rasterised and filtered, about half the cost of a build) is kept, and a
// build over the same triangles and settings starts from a copy of it, so only the obstacles and
// areas are applied again. The mesh is the same as BuildNavMesh's for the same sources.
class NavMeshBuilder {
public:
    NavMeshBuilder();
    ~NavMeshBuilder();
    NavMeshBuilder(const NavMeshBuilder&) = delete;
    NavMeshBuilder& operator=(const NavMeshBuilder&) = delete;

    NavMeshPtr Build(const NavMeshSources& sources, const NavMeshBuildSettings& settings, std::string& error);
    // How many times the ground was rasterised (a build over new triangles or settings).
    int GroundBuilds() const { return _groundBuilds; }

private:
    struct Ground;
    std::unique_ptr<Ground> _ground;
    int _groundBuilds = 0;
};

}  // namespace seaside
