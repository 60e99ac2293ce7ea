#pragma once
// Component: behaviour attached to a GameObject. Subclasses override the lifecycle steps they
// need; the runtime calls them in ascending creation order (see docs/architecture.md).
#include <cstdint>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/type_macros.h"
#include "engine/time/routine.h"

namespace seaside {

class Collider;
class GameObject;
class Transform;

class Component : public Object {
    SEASIDE_TYPE(Component, Object)

public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    ~Component() override;

    GameObject& GetGameObject() const { return *_gameObject; }
    GameObject* gameObject() const { return _gameObject; }
    Transform& GetTransform() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, awake and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Lower orders run their lifecycle steps first. Ordinary components use 0.
    virtual int CreationOrder() const { return 0; }

    // Lifecycle steps.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    // Trigger volumes (engine/physics): sent to every component on both objects of a pair, after
    // the physics step, in a stable order. other is the collider of the other object.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    // Timed routines owned by this component's object. Starting one on an inactive object logs an
    // error and returns an empty handle. A routine runs synchronously up to its first wait.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Lookups forwarded to the owner object.
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    bool IsAwake() const { return _awake; }
    bool IsStarted() const { return _started; }
    bool IsDestroyPending() const { return _destroyPending; }
    std::uint64_t CreationSequence() const { return _sequence; }

private:
    friend class GameObject;
    friend class Runtime;
    friend class RoutineScheduler;

    GameObject* _gameObject = nullptr;
    std::uint64_t _sequence = 0;
    bool _enabled = true;
    bool _awake = false;
    bool _started = false;
    bool _enableCalled = false;  // OnEnable ran and OnDisable has not yet matched it
    bool _destroyPending = false;
    std::uint32_t _routineCount = 0;  // routines started by this component and still running
};

}  // namespace seaside
