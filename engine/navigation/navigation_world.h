#pragma once
// NavigationWorld: the one owner of the navigation state of the world: the navigation mesh, the
// queries on it and the crowd that moves every enabled NavMeshAgent. It runs in the Navigation
// slot of the frame (after routines, before animation); one per world (engine/core/world.h).
//
// Each frame: agents enabled while there was no mesh join the crowd, destinations set since the
// last frame are handed to the crowd (so a path is never answered inside SetDestination), the crowd
// moves every agent, agents within their stopping distance stop, and each agent's position (and
// rotation, if it turns its body) is written to its transform.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/math/math.h"
#include "engine/navigation/crowd_agent_handle.h"
#include "engine/navigation/nav_mesh_builder.h"

namespace seaside {

class NavMeshAgent;
class Object;

class NavigationWorld {
public:
    static NavigationWorld& Get();  // the current world's

    // Builds the mesh from what GatherNavMeshSources finds. On success the crowd is rebuilt over the
    // new mesh and every enabled agent re-joins it where it stands (its destination asked again);
    // on failure the error is logged at context and the previous mesh stays. True on success.
    bool Build(const NavMeshBuildSettings& settings, const Object* context);
    bool HasNavMesh() const;
    const NavMeshBuildSettings& Settings() const { return _settings; }
    // Drops the mesh and the crowd; agents stay registered and join a later mesh.
    void ClearNavMesh();

    // The nearest point of the mesh within maxDistance of position (any distance when negative).
    bool SamplePosition(const Vector3& position, float maxDistance, Vector3& nearest) const;

    // Agents in the crowd at most (default 256). Changing it rebuilds the crowd.
    int AgentCapacity() const { return _capacity; }
    void SetAgentCapacity(int capacity);
    int AgentsInCrowd() const;

    // Called by NavMeshAgent.
    void Register(NavMeshAgent& agent);
    void Unregister(NavMeshAgent& agent);
    void ApplyParameters(NavMeshAgent& agent);
    bool Warp(NavMeshAgent& agent, const Vector3& position);
    void Stop(NavMeshAgent& agent);

    // One step of the crowd (the frame hook calls it with the frame's game time).
    void Update(float deltaTime);
    // Forgets everything (Application::Reset).
    void Reset();

    ~NavigationWorld();

private:
    struct Detour;
    friend struct detail::TypedModuleBox<NavigationWorld>;
    NavigationWorld();
    void RecreateCrowd();
    bool Join(NavMeshAgent& agent);
    void Leave(NavMeshAgent& agent);
    void Request(NavMeshAgent& agent);
    void Sync(NavMeshAgent& agent, float deltaTime);
    bool Valid(const CrowdAgentHandle& handle) const;

    std::unique_ptr<Detour> _detour;
    NavMeshBuildSettings _settings;
    NavMeshSources _sources;                  // kept between builds: no reallocation on a rebuild
    std::vector<NavMeshAgent*> _agents;       // enabled agents, in the order they were enabled
    std::vector<std::uint32_t> _generations;  // per crowd slot
    int _capacity = 256;
};

}  // namespace seaside
