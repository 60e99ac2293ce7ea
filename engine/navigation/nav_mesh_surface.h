#pragma once
// NavMeshSurface: the authored settings of the world's navigation mesh, which it builds when its
// scene is built (in Awake, before ordinary components: creation order -100) and again whenever
// BuildNavMesh is called, for instance after an area of walkable ground was unlocked. The mesh
// covers every active NavMeshWalkable of the loaded scenes, minus every NavMeshObstacle widened by
// the agent radius. One surface per world: the last one built is the world's mesh.
#include "engine/core/component.h"
#include "engine/navigation/nav_mesh_builder.h"

namespace seaside {

class NavMeshSurface : public Component {
    SEASIDE_TYPE(NavMeshSurface, Component)

public:
    int CreationOrder() const override { return -100; }

    // Builds (or rebuilds) the mesh; false, with the reason logged, when nothing could be built.
    bool BuildNavMesh();
    // Drops the mesh if this surface built it.
    void RemoveData();

    NavMeshBuildSettings Settings() const;
    void SetSettings(const NavMeshBuildSettings& settings);

    void Awake() override;
    void OnDestroy() override;

private:
    float _agentRadius = 0.5f;
    float _agentHeight = 2.0f;
    float _agentClimb = 0.4f;
    float _agentSlope = 45.0f;
    float _cellSize = 0.2f;
    float _cellHeight = 0.1f;
    bool _built = false;
};

}  // namespace seaside
