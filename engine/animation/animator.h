#pragma once
// Animator: runs an AnimatorController's state machine for one object. Every frame, in the
// Animation slot (after navigation, before tweens), each layer advances its current state's
// normalised time by frame time × Speed × state speed / state length, fires the state's events that
// it passed (once per loop), then takes the first transition whose conditions hold: any-state
// transitions first, then the current state's, in authored order; one per layer per frame. A
// transition consumes the triggers it tested. Events call the named method on every enabled
// component of the object that registers it (the walk cycle's LeftStep and RightStep); a layer
// with weight 0 fires none. The first layer's weight is always 1.
//
// Misuse (an unknown parameter, a parameter of another type, no controller) is logged and skipped.
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/animator_hash.h"
#include "engine/core/component.h"

namespace seaside {

// What a layer plays now.
struct AnimatorStateInfo {
    int nameHash = 0;
    float normalizedTime = 0;  // whole loops plus the fraction of the current one
    float length = 0;          // seconds
    bool loop = false;
    bool IsName(std::string_view name) const { return HashAnimatorName(name) == nameHash; }
};

class Animator : public Component {
    SEASIDE_TYPE(Animator, Component)

public:
    static int StringToHash(std::string_view name) { return HashAnimatorName(name); }

    AnimatorController* RuntimeAnimatorController() const { return _controller.Get(); }
    // Starts the new controller afresh: parameter defaults, default states, layer default weights.
    void SetRuntimeAnimatorController(AnimatorController* controller);

    float Speed() const { return _speed; }
    void SetSpeed(float speed);  // at least 0

    void SetFloat(const std::string& name, float value);
    void SetFloat(int id, float value);
    float GetFloat(const std::string& name) const;
    float GetFloat(int id) const;
    void SetInteger(const std::string& name, int value);
    void SetInteger(int id, int value);
    int GetInteger(const std::string& name) const;
    int GetInteger(int id) const;
    void SetBool(const std::string& name, bool value);
    void SetBool(int id, bool value);
    bool GetBool(const std::string& name) const;
    bool GetBool(int id) const;
    // A trigger stays set until a transition consumes it or it is reset.
    void SetTrigger(const std::string& name);
    void SetTrigger(int id);
    void ResetTrigger(const std::string& name);
    void ResetTrigger(int id);
    bool HasParameter(std::string_view name) const;

    int LayerCount() const;
    int GetLayerIndex(std::string_view name) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);  // clamped to 0 … 1

    // Switches at once to a state, in the given layer or (layer -1) the first layer that has it.
    void Play(const std::string& stateName, int layer = -1, float normalizedTime = 0);
    void Play(int stateHash, int layer = -1, float normalizedTime = 0);
    void PlayState(const std::string& stateName) { Play(stateName); }  // for wiring
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The current state's name in a layer; empty without one.
    const std::string& CurrentStateName(int layer = 0) const;

    // One step of the state machine (the animation system calls it every frame).
    void Step(float deltaTime);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    ~Animator() override;

private:
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct LayerRun {
        int state = -1;
        float time = 0;  // normalised
        float weight = 1;
    };
    struct PendingEvent {
        const std::string* method;
        const std::string* state;
    };

    void Restart() const;
    // The run-time state belongs to the current controller (started on first use); false without one.
    bool Ready() const;
    // The parameter's index if it exists with that type, else -1 (logged).
    int Resolve(int index, const std::string* name, int id, AnimatorParameterType type) const;
    int ResolveName(const std::string& name, AnimatorParameterType type) const;
    int ResolveId(int id, AnimatorParameterType type) const;
    void SetValue(int index, Value value);
    void Enter(int layer, int state, float normalizedTime) const;
    void Advance(int layer, float deltaTime);
    bool Holds(const AnimatorTransition& transition, float time) const;
    bool TryTransitions(int layer, const std::vector<AnimatorTransition>& transitions, bool fromAnyState);
    void Dispatch();

    Ref<AnimatorController> _controller;
    float _speed = 1;

    // Run-time state, started from the controller on first use (also by a query on an object that
    // has not woken yet) and again whenever the controller changes.
    mutable ObjectId _startedWith;  // the controller the run-time state belongs to
    mutable std::vector<Value> _values;
    mutable std::vector<LayerRun> _layers;
    mutable std::vector<PendingEvent> _pending;  // events passed in this step, called after it
};

}  // namespace seaside
