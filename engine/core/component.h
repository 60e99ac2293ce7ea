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

// The per-frame steps a component type may override, as indices of the runtime's step lists
// (TypeInfo::overriddenSteps holds them as bits: 1 << index).
enum class ComponentStepIndex : int { FixedUpdate = 0, Update = 1, LateUpdate = 2 };
inline constexpr int kComponentStepCount = 3;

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

    // Lifecycle steps. A component runs FixedUpdate, Update and LateUpdate only if its type overrides
    // them (detected when the type registers; an unregistered subclass runs all three).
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
    // The runtime's order: ascending creation order, then creation sequence.
    static bool RunsBefore(const Component* a, const Component* b) {
        const int oa = a->CreationOrder(), ob = b->CreationOrder();
        return oa != ob ? oa < ob : a->_sequence < b->_sequence;
    }

private:
    friend class GameObject;
    friend class Runtime;
    friend class RoutineScheduler;
    friend class StepList;

    GameObject* _gameObject = nullptr;
    std::uint64_t _sequence = 0;
    bool _enabled = true;
    bool _awake = false;
    bool _started = false;
    bool _enableCalled = false;  // OnEnable ran and OnDisable has not yet matched it
    bool _destroyPending = false;
    std::uint32_t _routineCount = 0;  // routines started by this component and still running
    std::uint32_t _steps = 0;         // ComponentStep bits of the steps it runs, fixed when attached
    std::uint32_t _stepSlots[kComponentStepCount] = {UINT32_MAX, UINT32_MAX, UINT32_MAX};  // StepList
};

}  // namespace seaside
