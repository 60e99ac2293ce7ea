#pragma once
// Builds a single-tile navigation mesh from walkable triangles and obstacles (Recast), ready for
// path queries and the crowd (Detour). Internal to engine/navigation.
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
};

struct NavMeshDeleter {
    void operator()(dtNavMesh* mesh) const;
};
using NavMeshPtr = std::unique_ptr<dtNavMesh, NavMeshDeleter>;

// The mesh, or nullptr with the reason in error (nothing walkable, a step of the build failed).
NavMeshPtr BuildNavMesh(const NavMeshSources& sources, const NavMeshBuildSettings& settings,
                        std::string& error);

}  // namespace seaside
