#pragma once
// NavMeshAgent: a character that walks on the navigation mesh as an agent of the crowd.
//
// Ownership: while enabled, the crowd owns the object's position. NavigationWorld writes the
// transform's position every frame in the Navigation slot (and its rotation when UpdateRotation is
// set); anyone else only reads them. Move the agent with Warp, never by writing the transform.
//
// Enabling adds the agent to the crowd (an agent off the mesh is moved to the nearest point, with a
// warning naming the object); disabling removes it. SetDestination is answered over the following
// frames: PathPending is true until the crowd has a path. A destination that cannot be reached
// leads to the nearest point that can. An agent within its stopping distance of the end of its path
// stops: it has no path any more and its velocity reads exactly zero.
#include "engine/content/content_check.h"
#include "engine/core/component.h"
#include "engine/math/math.h"
#include "engine/navigation/crowd_agent_handle.h"

namespace seaside {

class NavMeshAgent : public Component, public IContentCheck {
    SEASIDE_TYPE(NavMeshAgent, Component)

public:
    // An agent placed in a scene needs something walkable in that scene.
    void CheckContent(ContentCheckReport& report) const override;

    // Asks for a path to destination; false when the agent is not enabled (logged).
    bool SetDestination(const Vector3& destination);
    const Vector3& Destination() const { return _destination; }
    // Forgets the destination and stops where it stands.
    void ResetPath();
    // Places the agent at the nearest point of the mesh to position, without a path. False when
    // the agent is not in the crowd.
    bool Warp(const Vector3& position);

    // A path has been asked for and the crowd has not answered yet.
    bool PathPending() const { return _pathPending; }
    // The agent is following a path (false once it stopped at its end).
    bool HasPath() const { return _hasPath; }
    // Along the path to its end; while a path is pending, the straight distance to the destination.
    float RemainingDistance() const { return _remainingDistance; }
    // World units per second; exactly zero once the agent has stopped.
    const Vector3& Velocity() const { return _velocity; }
    bool IsOnNavMesh() const { return _inCrowd; }

    float Speed() const { return _speed; }  // units per second, at least 0
    void SetSpeed(float speed);
    float Acceleration() const { return _acceleration; }  // units per second², at least 0
    void SetAcceleration(float acceleration);
    float AngularSpeed() const { return _angularSpeed; }  // degrees per second, at least 0
    void SetAngularSpeed(float degreesPerSecond);
    float StoppingDistance() const { return _stoppingDistance; }  // at least 0
    void SetStoppingDistance(float distance);
    float Radius() const { return _radius; }  // at least 0.01
    void SetRadius(float radius);
    float Height() const { return _height; }
    // Steering around other agents ahead of time, beyond keeping apart from them. It slows an agent
    // near walls, so one that avoids may stop short of a destination right at the mesh's edge.
    bool AvoidsOthers() const { return _avoidOthers; }
    void SetAvoidsOthers(bool avoid);
    // Whether the agent turns its body toward where it walks (at AngularSpeed).
    bool UpdateRotation() const { return _updateRotation; }
    void SetUpdateRotation(bool update) { _updateRotation = update; }

    void OnEnable() override;
    void OnDisable() override;
    ~NavMeshAgent() override;

private:
    friend class NavigationWorld;

    float _speed = 3.5f;
    float _acceleration = 8.0f;
    float _angularSpeed = 120.0f;
    float _stoppingDistance = 0.0f;
    float _radius = 0.5f;
    float _height = 2.0f;
    bool _updateRotation = true;
    bool _avoidOthers = false;

    // Run-time state, written by NavigationWorld.
    CrowdAgentHandle _handle;
    Vector3 _destination{0, 0, 0};
    Vector3 _velocity{0, 0, 0};
    float _remainingDistance = 0.0f;
    bool _inCrowd = false;
    bool _registered = false;
    bool _hasDestination = false;  // a destination to walk to (asked again after a rebuild)
    bool _requestQueued = false;   // set since the last navigation step, not yet handed over
    bool _pathPending = false;
    bool _hasPath = false;
};

}  // namespace seaside
