/*
 * Keeps one Detour mesh, query and crowd, and moves the registered agents through them. Build
 * swaps in a new mesh and refills the crowd; after that Update hands queued destinations to the
 * crowd, steps it, then copies positions and velocities back to the agents. An agent can be
 * registered without being in the crowd: _agents lists the registered ones, while _inCrowd and a
 * handle of slot and generation mark the members. Agents must leave before the crowd or mesh under
 * them is replaced; Reset instead clears their flags itself and drops everything at once.
 */
#include "engine/navigation/navigation_world.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/application.h"
#include "engine/core/world.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/time/time.h"

namespace seaside {
namespace {

// Search nodes the query may use; a search that runs out reports DT_OUT_OF_NODES, which Reachable
// treats as no answer.
constexpr int MaxQueryNodes = 2048;
// Within this of the end of its path an agent with no stopping distance has arrived.
constexpr float ArrivalTolerance = 0.01f;
// Further than this (horizontally) from the mesh, an agent being placed counts as off the mesh.
constexpr float OffMeshTolerance = 0.05f;
// Agents that do not steer around others keep apart only within this many radii of each other: a
// little more than touching.
constexpr float SeparationRangeInRadii = 4.0f;

struct CrowdFree {
    void operator()(dtCrowd* crowd) const { dtFreeCrowd(crowd); }
};
struct QueryFree {
    void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
};

// The states in which the crowd has accepted a target but has no finished path to it yet.
bool IsPending(unsigned char targetState) {
    return targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
           targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

// Along the agent's next corners, then straight on to the end of its corridor.
float PathDistance(const dtCrowdAgent& ag) {
    const float* end = ag.corridor.getTarget();
    if (ag.ncorners == 0) return dtVdist(ag.npos, end);
    float total = dtVdist(ag.npos, &ag.cornerVerts[0]);
    for (int i = 1; i < ag.ncorners; ++i)
        total += dtVdist(&ag.cornerVerts[(i - 1) * 3], &ag.cornerVerts[i * 3]);
    const float* last = &ag.cornerVerts[(ag.ncorners - 1) * 3];
    // The crowd holds just the next few corners. If the last of them is not flagged as the path's
    // end, the rest is counted as a straight line, so on a winding path the result is an
    // underestimate until the end comes into view.
    if (!(ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_END)) total += dtVdist(last, end);
    return total;
}

// Turns from current toward target by at most maxDegrees.
Quaternion RotateTowards(const Quaternion& current, const Quaternion& target, float maxDegrees) {
    const float angle = Quat::Angle(current, target);
    if (angle <= maxDegrees || angle == 0.0f) return target;
    // The fraction of the turn allowed now: 90 degrees apart with at most 30 gives a third of the
    // way. The zero test above keeps this division from ever seeing an angle of 0.
    return Quat::Slerp(current, target, maxDegrees / angle);
}

Vector3 ToVector(const float* p) {
    return {p[0], p[1], p[2]};
}

}  // namespace

struct NavigationWorld::Detour {
    static constexpr int MaxPath = 256;

    // Declared before the query and the crowd, which both hold a raw pointer to it: members are
    // destroyed in reverse order, so the mesh goes last.
    NavMeshPtr mesh;
    std::unique_ptr<dtNavMeshQuery, QueryFree> query{dtAllocNavMeshQuery()};
    std::unique_ptr<dtCrowd, CrowdFree> crowd{dtAllocCrowd()};
    dtQueryFilter filter;
    Vector3 boundsMin{0, 0, 0}, boundsMax{0, 0, 0};
    dtPolyRef path[MaxPath];  // scratch of the reachability search

    // The nearest polygon to p: first close by, then anywhere on the mesh.
    bool Nearest(const Vector3& p, float height, dtPolyRef& ref, float* out) const {
        const float start[3] = {p.x, p.y, p.z};
        // Half-extents that reach the farther side of the mesh bounds on each axis. With p.x = 30
        // and bounds from -10 to 10 this is 40 + 1, so the box spans -11 to 71 and covers the
        // whole mesh.
        const Vector3 far = glm::max(glm::abs(p - boundsMin), glm::abs(p - boundsMax)) + Vector3{1, 1, 1};
        const float near = 2.0f;
        const float tries[2][3] = {{near, std::max(near, height), near}, {far.x, far.y, far.z}};
        for (const auto& extents : tries) {
            ref = 0;
            // Detour reports success even when the box holds no polygon, leaving ref at 0, so both
            // are tested.
            if (dtStatusSucceed(query->findNearestPoly(start, extents, &filter, &ref, out)) && ref)
                return true;
        }
        return false;
    }

    // Narrows a target to the nearest point that can be reached from the start polygon. A search cut
    // short (too long a path for the buffers) leaves the target to the crowd.
    void Reachable(dtPolyRef startRef, const float* startPos, dtPolyRef& targetRef, float* target) {
        int count = 0;
        const dtStatus status =
            query->findPath(startRef, targetRef, startPos, target, &filter, path, &count, MaxPath);
        // When the goal cannot be reached, findPath still succeeds and ends at the polygon it
        // found closest to it. A last polygon equal to targetRef means the target is reachable as
        // it is.
        if (dtStatusFailed(status) || dtStatusDetail(status, DT_BUFFER_TOO_SMALL) ||
            dtStatusDetail(status, DT_OUT_OF_NODES) || count == 0 || path[count - 1] == targetRef)
            return;
        float closest[3];
        if (dtStatusFailed(query->closestPointOnPoly(path[count - 1], target, closest, nullptr))) return;
        // Polygon and point change together, and only once the closest point is known; a failure
        // above leaves the caller's pair untouched.
        targetRef = path[count - 1];
        dtVcopy(target, closest);
    }
};

SEASIDE_WORLD_MODULE(NavigationWorld, WorldOrder::Navigation);

NavigationWorld& NavigationWorld::Get() { return World::Current().Module<NavigationWorld>(); }

NavigationWorld::NavigationWorld() : _detour(std::make_unique<Detour>()) {
    Application::AddPhaseHook(FramePhase::Navigation, [this] { Update(Time::DeltaTime()); });
    Application::AddPhaseHook(FramePhase::Reset, [this] { Reset(); });  // agents leave a crowd that is gone
}
NavigationWorld::~NavigationWorld() = default;

// --- mesh --------------------------------------------------------------------------------------

bool NavigationWorld::Build(const NavMeshBuildSettings& settings, const Object* context) {
    GatherNavMeshSources(_sources);
    std::string error;
    NavMeshPtr mesh = BuildNavMesh(_sources, settings, error);
    if (!mesh) {
        Log::Error("The navigation mesh could not be built: " + error, context);
        return false;
    }
    // Agents leave only now that a new mesh exists, so a failed build disturbs nobody. It has to
    // precede the swap, while their handles still refer to the old crowd.
    for (NavMeshAgent* agent : _agents) Leave(*agent);
    _detour->mesh = std::move(mesh);
    _settings = settings;
    _detour->query->init(_detour->mesh.get(), MaxQueryNodes);
    // The cast picks the const overload of getTile, as the other one is private in Detour. The
    // tile's bounds size the wide search in Nearest.
    const dtMeshTile* tile = static_cast<const dtNavMesh*>(_detour->mesh.get())->getTile(0);
    _detour->boundsMin = ToVector(tile->header->bmin);
    _detour->boundsMax = ToVector(tile->header->bmax);
    RecreateCrowd();
    return true;
}

bool NavigationWorld::HasNavMesh() const {
    return _detour->mesh != nullptr;
}

void NavigationWorld::ClearNavMesh() {
    for (NavMeshAgent* agent : _agents) Leave(*agent);
    // The crowd points at the mesh, so it is replaced first. The query still refers to the dropped
    // mesh until the next Build, which is why a search has to be preceded by a HasNavMesh check.
    _detour->crowd.reset(dtAllocCrowd());
    _detour->mesh.reset();
}

bool NavigationWorld::SamplePosition(const Vector3& position, float maxDistance, Vector3& nearest) const {
    if (!HasNavMesh()) return false;
    dtPolyRef ref = 0;
    float out[3];
    if (!_detour->Nearest(position, _settings.agentHeight, ref, out)) return false;
    // Written before the distance test, so a point that is too far away is still handed back along
    // with false.
    nearest = ToVector(out);
    return maxDistance < 0 || Math::Distance(position, nearest) <= maxDistance;
}

void NavigationWorld::SetAgentCapacity(int capacity) {
    // Without a mesh just the number is stored, and the next Build uses it.
    _capacity = std::max(capacity, 1);
    if (HasNavMesh()) {
        for (NavMeshAgent* agent : _agents) Leave(*agent);
        RecreateCrowd();
    }
}

int NavigationWorld::AgentsInCrowd() const {
    return static_cast<int>(
        std::count_if(_agents.begin(), _agents.end(), [](const NavMeshAgent* a) { return a->_inCrowd; }));
}

// Expects a mesh in place and every agent already out of the crowd, because init discards whatever
// the crowd held.
void NavigationWorld::RecreateCrowd() {
    // The largest agent radius the crowd's grid is sized for: a mesh radius of 0.5 gives 1, and
    // 0.8 gives 1.6.
    const float maxRadius = std::max(1.0f, 2.0f * _settings.agentRadius);
    _detour->crowd->init(_capacity, maxRadius, _detour->mesh.get());
    // Modest avoidance: a few sampled directions per agent keep a crowd of hundreds cheap.
    dtObstacleAvoidanceParams avoidance = *_detour->crowd->getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 1;
    // Set 0 is the one ParamsOf selects through obstacleAvoidanceType.
    _detour->crowd->setObstacleAvoidanceParams(0, &avoidance);
    // Surviving slots keep their counts, so handles from the old crowd do not become valid again
    // in the new one.
    _generations.resize(static_cast<std::size_t>(_capacity), 0);
    // Agents join in registration order, so when there are more of them than slots, the latest are
    // refused. The fresh crowd knows no targets, so destinations are queued again for the next
    // Update.
    for (NavMeshAgent* agent : _agents) {
        Join(*agent);
        if (agent->_inCrowd && agent->_hasDestination) {
            agent->_requestQueued = true;
            agent->_pathPending = true;
        }
    }
}

// --- agents ------------------------------------------------------------------------------------

namespace {

dtCrowdAgentParams ParamsOf(const NavMeshAgent& agent) {
    dtCrowdAgentParams p{};
    p.radius = agent.Radius();
    p.height = agent.Height();
    p.maxAcceleration = agent.Acceleration();
    p.maxSpeed = agent.Speed();
    // The crowd separates agents within this range. Kept short unless the agent steers ahead of time:
    // a wide range pushes a walker off a spot beside one that stands still (a queue's next place),
    // so it never arrives there.
    p.collisionQueryRange = agent.Radius() * (agent.AvoidsOthers() ? 12.0f : SeparationRangeInRadii);
    p.pathOptimizationRange = agent.Radius() * 30.0f;
    p.separationWeight = 2.0f;
    p.updateFlags =
        DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_SEPARATION;
    if (agent.AvoidsOthers()) p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    p.obstacleAvoidanceType = 0;
    p.queryFilterType = 0;
    return p;
}

}  // namespace

// A slot number alone is not enough, as slots are reused. Once Leave has raised slot 3 from
// generation 0 to 1, a handle of (3, 0) no longer matches. Without a mesh no handle is valid.
bool NavigationWorld::Valid(const CrowdAgentHandle& h) const {
    return HasNavMesh() && h.index >= 0 && static_cast<std::size_t>(h.index) < _generations.size() &&
           _generations[static_cast<std::size_t>(h.index)] == h.generation;
}

// The agent is kept by pointer, so it must be unregistered before it is destroyed. If it cannot
// join now it stays listed, and RecreateCrowd tries again.
void NavigationWorld::Register(NavMeshAgent& agent) {
    if (agent._registered) return;
    agent._registered = true;
    _agents.push_back(&agent);
    if (!HasNavMesh()) {
        Log::Warning("The agent \"" + agent.GetGameObject().Name() +
                         "\" has no navigation mesh to walk on; it joins the crowd once one is built",
                     &agent);
        return;
    }
    Join(agent);
}

void NavigationWorld::Unregister(NavMeshAgent& agent) {
    if (!agent._registered) return;
    Leave(agent);
    agent._registered = false;
    agent._pathPending = agent._requestQueued = agent._hasPath = false;
    agent._velocity = Vec3::Zero;
    std::erase(_agents, &agent);
}

// Needs a mesh. Snaps the agent to the nearest point of it and takes a crowd slot; on false the
// agent remains registered but its transform is not touched.
bool NavigationWorld::Join(NavMeshAgent& agent) {
    Transform& transform = agent.GetTransform();
    const Vector3 position = transform.Position();
    dtPolyRef ref = 0;
    float nearest[3];
    if (!_detour->Nearest(position, agent.Height(), ref, nearest)) {
        Log::Warning(
            "The agent \"" + agent.GetGameObject().Name() + "\" found no navigation mesh to stand on",
            &agent);
        return false;
    }
    const Vector3 placed = ToVector(nearest);
    const Vector2 offset{placed.x - position.x, placed.z - position.z};
    // The two directions are judged apart: 0.03 sideways passes silently and 0.2 warns, while
    // vertically a whole agent height is allowed. The agent is placed on the mesh in either case.
    if (glm::length(offset) > OffMeshTolerance || std::fabs(placed.y - position.y) > _settings.agentHeight) {
        Log::Warning(
            fmt::format("The agent \"{}\" is not on the navigation mesh; it was moved to the nearest point "
                        "({}, {}, {})",
                        agent.GetGameObject().Name(), placed.x, placed.y, placed.z),
            &agent);
    }
    const dtCrowdAgentParams params = ParamsOf(agent);
    const int index = _detour->crowd->addAgent(nearest, &params);
    if (index < 0) {
        Log::Error(fmt::format("The agent \"{}\" cannot join the crowd: it is full ({} agents)",
                               agent.GetGameObject().Name(), _capacity),
                   &agent);
        return false;
    }
    // Pairs the slot with its current generation, which Leave raises when the agent gives the slot
    // up.
    agent._handle = {index, _generations[static_cast<std::size_t>(index)]};
    agent._inCrowd = true;
    agent._velocity = Vec3::Zero;
    agent._hasPath = false;
    transform.SetPosition(placed);
    return true;
}

void NavigationWorld::Leave(NavMeshAgent& agent) {
    if (!agent._inCrowd) return;
    agent._inCrowd = false;
    if (Valid(agent._handle)) {
        _detour->crowd->removeAgent(agent._handle.index);
        // Raised after the removal, so copies of this handle fail Valid even once another agent
        // has taken the slot.
        ++_generations[static_cast<std::size_t>(agent._handle.index)];
    }
    agent._handle = {};
}

void NavigationWorld::ApplyParameters(NavMeshAgent& agent) {
    if (!agent._inCrowd || !Valid(agent._handle)) return;
    const dtCrowdAgentParams params = ParamsOf(agent);
    _detour->crowd->updateAgentParameters(agent._handle.index, &params);
}

bool NavigationWorld::Warp(NavMeshAgent& agent, const Vector3& position) {
    if (!agent._inCrowd) return false;
    // Leaving and joining again gives the agent a new corridor at the new place. The transform is
    // set in between because Join reads the position from it. If Join fails, the agent stays at
    // the requested position, outside the crowd and without a destination.
    Leave(agent);
    agent.GetTransform().SetPosition(position);
    agent._hasDestination = agent._requestQueued = agent._pathPending = false;
    agent._remainingDistance = 0;
    return Join(agent);
}

void NavigationWorld::Stop(NavMeshAgent& agent) {
    // Cleared ahead of the crowd check, so an agent outside the crowd also reads as standing
    // still. The destination and the pending flag are left to the callers.
    agent._hasPath = false;
    agent._velocity = Vec3::Zero;
    if (!agent._inCrowd || !Valid(agent._handle)) return;
    _detour->crowd->resetMoveTarget(agent._handle.index);
    dtCrowdAgent* ag = _detour->crowd->getEditableAgent(agent._handle.index);
    // Dropping the target alone would let the agent brake over several steps; with its velocities
    // zeroed it halts at once.
    dtVset(ag->vel, 0, 0, 0);
    dtVset(ag->nvel, 0, 0, 0);
    dtVset(ag->dvel, 0, 0, 0);
}

// --- frame -------------------------------------------------------------------------------------

void NavigationWorld::Request(NavMeshAgent& agent) {
    // Cleared first, so a destination that cannot be reached is tried once and not again every
    // frame.
    agent._requestQueued = false;
    dtPolyRef ref = 0;
    float target[3];
    const dtCrowdAgent& ag = *_detour->crowd->getAgent(agent._handle.index);
    const bool found = _detour->Nearest(agent._destination, agent.Height(), ref, target);
    // The crowd is given a point it can really get to, so an agent sent behind a wall walks to the
    // nearest reachable spot and can arrive there.
    if (found) _detour->Reachable(ag.corridor.getFirstPoly(), ag.npos, ref, target);
    if (!found || !_detour->crowd->requestMoveTarget(agent._handle.index, ref, target)) {
        Log::Warning("The agent \"" + agent.GetGameObject().Name() + "\" found no way to its destination",
                     &agent);
        agent._pathPending = false;
        Stop(agent);
    }
}

void NavigationWorld::Sync(NavMeshAgent& agent, float deltaTime) {
    const dtCrowdAgent& ag = *_detour->crowd->getAgent(agent._handle.index);
    Transform& transform = agent.GetTransform();
    // While a new path is being worked out, _hasPath keeps its value, so an agent already walking
    // goes on reporting its velocity.
    if (IsPending(ag.targetState)) {
        agent._pathPending = true;
    } else if (ag.targetState == DT_CROWDAGENT_TARGET_VALID) {
        agent._pathPending = false;
        agent._hasPath = true;
        agent._remainingDistance = PathDistance(ag);
        // The tolerance stands in for a stopping distance of 0, since the measured distance need
        // not come down to exactly nothing. Stop clears _hasPath, which makes the velocity set
        // below zero in the same frame.
        if (agent._remainingDistance <= std::max(agent.StoppingDistance(), ArrivalTolerance)) Stop(agent);
    } else if (agent._pathPending) {  // the crowd gave up on the request
        agent._pathPending = false;
        Stop(agent);
    }
    agent._velocity = agent._hasPath ? ToVector(ag.vel) : Vec3::Zero;
    const Vector3 position = ToVector(ag.npos);
    if (agent.UpdateRotation()) {
        // The vertical part is left out so that an agent on a slope stays upright.
        const Vector3 flat{agent._velocity.x, 0, agent._velocity.z};
        // A squared length, so this means a speed above 0.001; slower movement gives no dependable
        // direction and the rotation is kept.
        if (Math::SqrMagnitude(flat) > 1e-6f) {
            const Quaternion turned = RotateTowards(transform.Rotation(), Quat::LookRotation(flat),
                                                    agent.AngularSpeed() * deltaTime);
            transform.SetPositionAndRotation(position, turned);
            return;
        }
    }
    transform.SetPosition(position);
}

void NavigationWorld::Update(float deltaTime) {
    if (!HasNavMesh() || _agents.empty()) return;
    // Requests go in before the step so that the crowd can start on them in this same frame, and
    // Sync follows it to read the result. With a time of 0 the step is skipped, but requests are
    // still handed over.
    for (NavMeshAgent* agent : _agents)
        if (agent->_inCrowd && agent->_requestQueued) Request(*agent);
    if (deltaTime > 0) _detour->crowd->update(deltaTime, nullptr);
    for (NavMeshAgent* agent : _agents)
        if (agent->_inCrowd) Sync(*agent, deltaTime);
}

void NavigationWorld::Reset() {
    for (NavMeshAgent* agent : _agents) {
        // Leave is not needed, as the whole crowd goes. The agents are still written to here, so
        // they must be alive when the reset hook runs.
        agent->_registered = agent->_inCrowd = false;
        agent->_handle = {};
    }
    _agents.clear();
    _detour->crowd.reset(dtAllocCrowd());
    _detour->mesh.reset();
    _settings = {};
    _capacity = 256;
}

}  // namespace seaside
