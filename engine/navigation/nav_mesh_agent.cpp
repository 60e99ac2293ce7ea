/*
 * Keeps an agent's settings and its requests, and leaves the walking to NavigationWorld. Enabling
 * registers the agent there and disabling takes it out; _registered decides whether a call may
 * reach the crowd. A destination is only noted in flags here, to be handed over in a later
 * navigation step, while stopping, warping and most setting changes are passed on at once.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/navigation/nav_mesh_walkable.h"
#include "engine/navigation/navigation_world.h"

namespace seaside {

bool NavMeshAgent::SetDestination(const Vector3& destination) {
    if (!_registered) {
        Log::Error("SetDestination can only be called on an active agent", this);
        return false;
    }
    _destination = destination;
    _hasDestination = true;
    _requestQueued = true;
    _pathPending = true;
    // The straight distance stands in until the crowd answers. Without it, a caller that polls for
    // arrival right after this call would read the previous path's remainder.
    _remainingDistance = Math::Distance(GetTransform().Position(), destination);
    return true;
}

void NavMeshAgent::ResetPath() {
    // The flags are cleared even when unregistered, so a queued request can't outlive the reset.
    // _destination keeps its old value and means nothing while _hasDestination is false.
    _hasDestination = false;
    _requestQueued = false;
    _pathPending = false;
    if (_registered) NavigationWorld::Get().Stop(*this);
}

bool NavMeshAgent::Warp(const Vector3& position) {
    if (!_registered) return false;
    return NavigationWorld::Get().Warp(*this, position);
}

void NavMeshAgent::SetSpeed(float speed) {
    _speed = std::max(speed, 0.0f);
    // An unregistered agent just stores the value; there is no crowd entry to update.
    if (_registered) NavigationWorld::Get().ApplyParameters(*this);
}
void NavMeshAgent::SetAcceleration(float acceleration) {
    _acceleration = std::max(acceleration, 0.0f);
    if (_registered) NavigationWorld::Get().ApplyParameters(*this);
}
void NavMeshAgent::SetAngularSpeed(float degreesPerSecond) {
    // Only stored: turning speed and stopping distance, unlike speed or radius, are not pushed
    // through ApplyParameters().
    _angularSpeed = std::max(degreesPerSecond, 0.0f);
}
void NavMeshAgent::SetStoppingDistance(float distance) {
    _stoppingDistance = std::max(distance, 0.0f);
}
void NavMeshAgent::SetRadius(float radius) {
    _radius = std::max(radius, 0.01f);
    if (_registered) NavigationWorld::Get().ApplyParameters(*this);
}

void NavMeshAgent::SetAvoidsOthers(bool avoid) {
    _avoidOthers = avoid;
    if (_registered) NavigationWorld::Get().ApplyParameters(*this);
}

void NavMeshAgent::OnEnable() {
    NavigationWorld::Get().Register(*this);
}
void NavMeshAgent::OnDisable() {
    NavigationWorld::Get().Unregister(*this);
}
NavMeshAgent::~NavMeshAgent() {
    // Covers an agent destroyed while still registered, which would leave NavigationWorld
    // referring to a dead object.
    if (_registered) NavigationWorld::Get().Unregister(*this);
}

namespace {
// Searches the object and then its descendants depth first, stopping at the first match.
bool HasWalkable(const GameObject& object) {
    if (object.GetComponent<NavMeshWalkable>()) return true;
    for (const Transform* child : object.GetTransform().Children())
        if (HasWalkable(child->GetGameObject())) return true;
    return false;
}
}  // namespace

// One walkable object anywhere in the scene is enough; whether it lies near the agent is not
// checked.
void NavMeshAgent::CheckContent(ContentCheckReport& report) const {
    const std::vector<GameObject*>* roots = report.SceneRoots();
    if (!roots) return;  // a prefab: the scene it is placed in is not known here
    for (const GameObject* root : *roots)
        if (HasWalkable(*root)) return;
    report.Error("a navigation agent needs something walkable in its scene, and no object of this scene has a "
                 "NavMeshWalkable");
}

SEASIDE_REGISTER(NavMeshAgent) {
    t.Implements<IContentCheck>()
        .Field("_speed", &NavMeshAgent::_speed, {0, 1000})
        .Field("_acceleration", &NavMeshAgent::_acceleration, {0, 10000})
        .Field("_angularSpeed", &NavMeshAgent::_angularSpeed, {0, 100000})
        .Field("_stoppingDistance", &NavMeshAgent::_stoppingDistance, {0, 1000})
        .Field("_radius", &NavMeshAgent::_radius, {0.01, 100})
        .Field("_height", &NavMeshAgent::_height, {0.01, 100})
        .Field("_updateRotation", &NavMeshAgent::_updateRotation)
        .Field("_avoidOthers", &NavMeshAgent::_avoidOthers)
        .Method("ResetPath", &NavMeshAgent::ResetPath);
}

}  // namespace seaside
