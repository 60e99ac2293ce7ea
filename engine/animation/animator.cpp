/*
 * Runs one animator's state machine: each layer has a current state and a time counted in lengths
 * of that state, while parameter values are shared by all layers. Parameter access, state queries
 * and Step go through Ready, which restarts the machine when the controller is not the one it
 * started with, so _values and _layers match the controller's lists by index. Step advances each
 * layer, collects the events passed and tries transitions; handlers run only after the last layer.
 * Parameter setters just store values for the next Step to read.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animation_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"

namespace seaside {
namespace {

constexpr int MaxLoopsPerStep = 16;  // a huge step fires each event at most this often
const std::string NoState;

// Serves the warning texts; a value missing from the name table gives a question mark.
const char* TypeName(AnimatorParameterType type) {
    for (const auto& [value, name] : EnumNames<AnimatorParameterType>::values)
        if (value == type) return name;
    return "?";
}

}  // namespace

// --- controller ----------------------------------------------------------------------------------

void Animator::SetRuntimeAnimatorController(AnimatorController* controller) {
    // Setting the same controller again also restarts: parameters return to their defaults and
    // each layer to its default state.
    _controller = controller;
    Restart();
}

void Animator::SetSpeed(float speed) {
    // A negative speed becomes 0, which holds time still and fires no events, though transitions
    // are still tried.
    _speed = std::max(speed, 0.0f);
}

// The controller is also a registered field, so it can change without
// SetRuntimeAnimatorController; comparing ids catches that on the next call. Without a controller
// the old values stay in place, so callers must test the result before they index anything.
bool Animator::Ready() const {
    const AnimatorController* controller = _controller.Get();
    if (controller && controller->Id() != _startedWith) Restart();
    return controller != nullptr;
}

// Const because a const query can trigger it through Ready. Clearing the stored id first means
// that after a run without a controller, the next one assigned starts afresh.
void Animator::Restart() const {
    AnimatorController* controller = _controller.Get();
    _values.clear();
    _layers.clear();
    _startedWith = {};
    if (!controller) return;
    if (!controller->IsPrepared())
        for (const std::string& problem : controller->Prepare())
            Log::Error("AnimatorController: " + problem, controller);
    _startedWith = controller->Id();
    for (const AnimatorParameter& p : controller->Parameters())
        _values.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    const auto& layers = controller->Layers();
    _layers.resize(layers.size());
    std::size_t events = 0;
    for (std::size_t l = 0; l < layers.size(); ++l) {
        // The first layer gets full weight whatever its default says, matching SetLayerWeight,
        // which refuses to change it.
        _layers[l].weight = l == 0 ? 1.0f : Math::Clamp01(layers[l].defaultWeight);
        // State -1 marks a layer without states; Step and the state queries test for it before
        // indexing.
        Enter(static_cast<int>(l), layers[l].states.empty() ? -1 : layers[l].defaultStateIndex, 0);
        for (const AnimatorState& s : layers[l].states) events = std::max(events, s.events.size());
    }
    // With at most 3 events per state on 2 layers this reserves 3 * 2 * 2 + 4 = 16 entries.
    // Dispatch clears the list but keeps its capacity, so usual steps append without allocating.
    _pending.reserve(events * layers.size() * 2 + 4);
}

// --- parameters ----------------------------------------------------------------------------------

int Animator::Resolve(int index, const std::string* name, int id, AnimatorParameterType type) const {
    // Turns a lookup result into a usable index, or warns and returns -1. The controller is tested
    // before the index because callers pass -1 in both cases, and a missing controller would
    // otherwise be reported as an unknown parameter. A null name means the lookup was by id.
    if (!Ready()) {
        Log::Warning("The animator of \"" + GetGameObject().Name() + "\" has no controller", this);
        return -1;
    }
    if (index < 0) {
        Log::Warning("The animator of \"" + GetGameObject().Name() + "\" has no parameter " +
                         (name ? "\"" + *name + "\"" : "with id " + std::to_string(id)),
                     this);
        return -1;
    }
    const AnimatorParameter& p = _controller->Parameters()[static_cast<std::size_t>(index)];
    if (p.type != type) {
        Log::Warning("The parameter \"" + p.name + "\" of the animator of \"" + GetGameObject().Name() +
                         "\" is a " + TypeName(p.type) + ", not a " + TypeName(type),
                     this);
        return -1;
    }
    return index;
}

int Animator::ResolveName(const std::string& name, AnimatorParameterType type) const {
    return Resolve(Ready() ? _controller->FindParameter(name) : -1, &name, 0, type);
}

int Animator::ResolveId(int id, AnimatorParameterType type) const {
    return Resolve(Ready() ? _controller->FindParameter(id) : -1, nullptr, id, type);
}

// Ignores the -1 of a failed lookup, so a setter with a bad name or type warns and changes
// nothing.
void Animator::SetValue(int index, Value value) {
    if (index >= 0) _values[static_cast<std::size_t>(index)] = value;
}

// The whole Value is replaced and its other fields zeroed. Nothing is lost, since the type check
// in Resolve ties a parameter to the one field its type uses.
void Animator::SetFloat(const std::string& name, float value) {
    SetValue(ResolveName(name, AnimatorParameterType::Float), {value, 0, false});
}
void Animator::SetFloat(int id, float value) {
    SetValue(ResolveId(id, AnimatorParameterType::Float), {value, 0, false});
}
// A failed lookup warns and reads as 0, like the integer getters; the bool getters give false.
float Animator::GetFloat(const std::string& name) const {
    const int i = ResolveName(name, AnimatorParameterType::Float);
    return i < 0 ? 0.0f : _values[static_cast<std::size_t>(i)].f;
}
float Animator::GetFloat(int id) const {
    const int i = ResolveId(id, AnimatorParameterType::Float);
    return i < 0 ? 0.0f : _values[static_cast<std::size_t>(i)].f;
}
void Animator::SetInteger(const std::string& name, int value) {
    SetValue(ResolveName(name, AnimatorParameterType::Int), {0, value, false});
}
void Animator::SetInteger(int id, int value) {
    SetValue(ResolveId(id, AnimatorParameterType::Int), {0, value, false});
}
int Animator::GetInteger(const std::string& name) const {
    const int i = ResolveName(name, AnimatorParameterType::Int);
    return i < 0 ? 0 : _values[static_cast<std::size_t>(i)].i;
}
int Animator::GetInteger(int id) const {
    const int i = ResolveId(id, AnimatorParameterType::Int);
    return i < 0 ? 0 : _values[static_cast<std::size_t>(i)].i;
}
void Animator::SetBool(const std::string& name, bool value) {
    SetValue(ResolveName(name, AnimatorParameterType::Bool), {0, 0, value});
}
void Animator::SetBool(int id, bool value) {
    SetValue(ResolveId(id, AnimatorParameterType::Bool), {0, 0, value});
}
bool Animator::GetBool(const std::string& name) const {
    const int i = ResolveName(name, AnimatorParameterType::Bool);
    return i >= 0 && _values[static_cast<std::size_t>(i)].b;
}
bool Animator::GetBool(int id) const {
    const int i = ResolveId(id, AnimatorParameterType::Bool);
    return i >= 0 && _values[static_cast<std::size_t>(i)].b;
}
// The flag shares the bool field and stays up until a transition that tests it is taken,
// ResetTrigger lowers it or the machine restarts. Setting it twice before that counts once.
void Animator::SetTrigger(const std::string& name) {
    SetValue(ResolveName(name, AnimatorParameterType::Trigger), {0, 0, true});
}
void Animator::SetTrigger(int id) {
    SetValue(ResolveId(id, AnimatorParameterType::Trigger), {0, 0, true});
}
void Animator::ResetTrigger(const std::string& name) {
    SetValue(ResolveName(name, AnimatorParameterType::Trigger), {0, 0, false});
}
void Animator::ResetTrigger(int id) {
    SetValue(ResolveId(id, AnimatorParameterType::Trigger), {0, 0, false});
}

// Unlike the getters, this gives no warning, so it suits a test for optional parameters.
bool Animator::HasParameter(std::string_view name) const {
    return Ready() && _controller->FindParameter(name) >= 0;
}

// --- layers and states ---------------------------------------------------------------------------

int Animator::LayerCount() const {
    return Ready() ? static_cast<int>(_layers.size()) : 0;
}

int Animator::GetLayerIndex(std::string_view name) const {
    if (!Ready()) return -1;
    const auto& layers = _controller->Layers();
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (layers[i].name == name) return static_cast<int>(i);
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return 0.0f;
    return _layers[static_cast<std::size_t>(layer)].weight;
}

// An index out of range warns, while a weight for layer 0 is dropped silently. Other weights are
// clamped to 0..1.
void Animator::SetLayerWeight(int layer, float weight) {
    if (layer < 0 || layer >= LayerCount()) {
        Log::Warning(
            "The animator of \"" + GetGameObject().Name() + "\" has no layer " + std::to_string(layer), this);
        return;
    }
    if (layer == 0) return;  // the first layer always plays in full
    _layers[static_cast<std::size_t>(layer)].weight = Math::Clamp01(weight);
}

// A negative layer searches from layer 0 up and starts the state in the first layer that has it;
// otherwise only the given layer is searched. Layer 2 of a 2-layer controller gives an empty loop
// and ends in the warning. The switch happens at once, even to the state already playing.
void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    if (!Ready()) {
        Log::Warning("The animator of \"" + GetGameObject().Name() + "\" has no controller", this);
        return;
    }
    for (int l = layer < 0 ? 0 : layer; l < (layer < 0 ? LayerCount() : std::min(layer + 1, LayerCount()));
         ++l) {
        const int state = _controller->FindState(l, stateName);
        if (state >= 0) {
            Enter(l, state, normalizedTime);
            return;
        }
    }
    Log::Warning("The animator of \"" + GetGameObject().Name() + "\" has no state \"" + stateName + "\"",
                 this);
}

// Follows the same layer search as the overload by name, matching on the state's hash.
void Animator::Play(int stateHash, int layer, float normalizedTime) {
    if (!Ready()) {
        Log::Warning("The animator of \"" + GetGameObject().Name() + "\" has no controller", this);
        return;
    }
    for (int l = layer < 0 ? 0 : layer; l < (layer < 0 ? LayerCount() : std::min(layer + 1, LayerCount()));
         ++l) {
        const int state = _controller->FindState(l, stateHash);
        if (state >= 0) {
            Enter(l, state, normalizedTime);
            return;
        }
    }
    Log::Warning("The animator of \"" + GetGameObject().Name() + "\" has no state with id " +
                     std::to_string(stateHash),
                 this);
}

// The time returned is not wrapped: 2.25 in a looping state means two full loops and a quarter. A
// bad layer or one without a state gives a default info.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (!Ready() || layer < 0 || layer >= LayerCount()) return {};
    const LayerRun& run = _layers[static_cast<std::size_t>(layer)];
    if (run.state < 0) return {};
    const AnimatorState& s =
        _controller->Layers()[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(run.state)];
    return {s.hash, run.time, s.length, s.loop};
}

// Returns a reference, so the empty answer has to be the file-level NoState and not a temporary.
const std::string& Animator::CurrentStateName(int layer) const {
    if (!Ready() || layer < 0 || layer >= LayerCount()) return NoState;
    const LayerRun& run = _layers[static_cast<std::size_t>(layer)];
    if (run.state < 0) return NoState;
    return _controller->Layers()[static_cast<std::size_t>(layer)]
        .states[static_cast<std::size_t>(run.state)]
        .name;
}

// Changes only the state and its time. Starting at 0.5 skips an event at 0.25 for this loop,
// because Advance looks only from the current time onwards.
void Animator::Enter(int layer, int state, float normalizedTime) const {
    LayerRun& run = _layers[static_cast<std::size_t>(layer)];
    run.state = state;
    run.time = std::max(normalizedTime, 0.0f);
}

// --- stepping ------------------------------------------------------------------------------------

void Animator::Advance(int layer, float deltaTime) {
    LayerRun& run = _layers[static_cast<std::size_t>(layer)];
    const AnimatorState& s =
        _controller->Layers()[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(run.state)];
    const float from = run.time;
    // Time is measured in state lengths: 0.5 s at speed 1 in a 2 s state adds 0.25.
    float to = from + deltaTime * _speed * s.speed / s.length;
    if (!s.loop && from >= 1.0f) return;  // a finished state holds its last moment
    // A layer with weight 0 still moves on and changes state, but its events stay silent.
    if (run.weight > 0.0f) {
        // An event at e fires for every k with from <= k + e < to: once per loop passed.
        const float first = std::floor(from);
        // From 0.9 to 2.1, k runs over 0, 1 and 2: an event at 0 fires at 1.0 and 2.0, one at 0.5
        // only at 1.5. Events beyond the cap are dropped for good, since the time below still
        // takes the full step.
        const float last = std::min(std::floor(to), first + MaxLoopsPerStep);
        for (float k = first; k <= last; k += 1.0f) {
            // A state that does not loop has only loop 0, however far the step overshoots.
            if (!s.loop && k > 0.0f) break;
            for (const AnimationEvent& e : s.events) {
                const float at = k + e.time;
                // Only pointers into the controller's strings are stored, so the controller must
                // outlive the entries until Dispatch has used them.
                if (at >= from && at < to) _pending.push_back({&e.method, &s.name});
            }
        }
    }
    // A looping time keeps growing, which is what lets exit times above 1 count loops; otherwise
    // it stops at 1.
    run.time = s.loop ? to : std::min(to, 1.0f);
}

// All conditions must pass. A transition with none and no exit time holds at once, and one whose
// target or parameter index is negative never does.
bool Animator::Holds(const AnimatorTransition& t, float time) const {
    if (t.toIndex < 0) return false;
    // Compared with the unwrapped time: an exit time of 0.75 holds from 0.75 on, also at 3.2, and
    // not just near the end of each loop.
    if (t.hasExitTime && time < t.exitTime) return false;
    for (const AnimatorCondition& c : t.conditions) {
        if (c.parameterIndex < 0) return false;
        const Value& v = _values[static_cast<std::size_t>(c.parameterIndex)];
        const AnimatorParameterType type =
            _controller->Parameters()[static_cast<std::size_t>(c.parameterIndex)].type;
        // Greater and Less compare as floats, so an integer is converted first; Equals and
        // NotEqual below work on the integer field and cut the threshold to a whole number.
        const float number = type == AnimatorParameterType::Int ? static_cast<float>(v.i) : v.f;
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                ok = v.b;
                break;
            case AnimatorConditionMode::IfNot:
                ok = !v.b;
                break;
            case AnimatorConditionMode::Greater:
                ok = number > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                ok = number < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                ok = v.i == static_cast<int>(c.threshold);
                break;
            case AnimatorConditionMode::NotEqual:
                ok = v.i != static_cast<int>(c.threshold);
                break;
        }
        if (!ok) return false;
    }
    return true;
}

// Takes the first transition in list order that holds, so the order in the controller is the
// priority.
bool Animator::TryTransitions(int layer, const std::vector<AnimatorTransition>& transitions,
                              bool fromAnyState) {
    LayerRun& run = _layers[static_cast<std::size_t>(layer)];
    for (const AnimatorTransition& t : transitions) {
        if (fromAnyState && t.toIndex == run.state) continue;  // would restart the state every frame
        if (!Holds(t, run.time)) continue;
        // Only the transition taken uses up its triggers; one that fails leaves them set for
        // later. As values are shared, a trigger used by layer 0 already reads false when layer 1
        // is tried in the same step. Holds has ruled out negative indices by now.
        for (const AnimatorCondition& c : t.conditions)
            if (_controller->Parameters()[static_cast<std::size_t>(c.parameterIndex)].type ==
                AnimatorParameterType::Trigger)
                _values[static_cast<std::size_t>(c.parameterIndex)].b = false;
        // The new state starts at 0, and time left over from the old one is not carried across.
        Enter(layer, t.toIndex, 0);
        return true;
    }
    return false;
}

// Time moves before transitions are tried, so an exit time reached in this step counts in this
// step. Any-state transitions come first, and a layer changes state at most once per step.
void Animator::Step(float deltaTime) {
    if (!Ready()) return;
    const auto& layers = _controller->Layers();
    for (int l = 0; l < LayerCount(); ++l) {
        if (_layers[static_cast<std::size_t>(l)].state < 0) continue;
        Advance(l, deltaTime);
        const AnimatorLayer& layer = layers[static_cast<std::size_t>(l)];
        if (!TryTransitions(l, layer.anyStateTransitions, true))
            TryTransitions(l,
                           layer.states[static_cast<std::size_t>(_layers[static_cast<std::size_t>(l)].state)]
                               .transitions,
                           false);
    }
    // Waiting until here keeps handlers from changing layers or the controller while the loop
    // above still holds references to them.
    if (!_pending.empty()) Dispatch();
}

void Animator::Dispatch() {
    // Handlers may change this animator or its object: the passed events were copied out first,
    // and each call finds its receivers anew.
    const Ref<AnimatorController> controller = _controller;
    // Both references are tested before each event: a handler may destroy this object, or the
    // controller whose strings the entries point to. The controller is copied because a handler
    // may also assign another one.
    const Ref<Animator> self(this);
    for (std::size_t i = 0; i < _pending.size(); ++i) {
        if (!self || !controller) break;
        const std::string& method = *_pending[i].method;
        bool received = false;
        const auto& components = GetGameObject().Components();
        // Indexing and rereading the size on each pass allows for handlers that add or remove
        // components.
        for (std::size_t c = 0; c < components.size(); ++c) {
            Component* target = components[c].get();
            // Every enabled component with a method of that name is called, not just the first.
            if (!target->Enabled() || !target->GetType().FindMethod(method)) continue;
            received = true;
            Registry::Invoke(*target, method);
            if (!self) break;
        }
        // Disabled components do not count as receivers, so an event that only they could handle
        // also warns.
        if (!received)
            Log::Warning("The animation event \"" + method + "\" of the state \"" + *_pending[i].state +
                             "\" on \"" + GetGameObject().Name() + "\" has no receiver",
                         this);
    }
    _pending.clear();
}

// --- lifecycle -----------------------------------------------------------------------------------

void Animator::Awake() {
    Ready();  // starts the state machine, unless a call before waking already did
}
// Enabling puts the animator at the end of the step order. Its state and time are kept, so it
// resumes where it was.
void Animator::OnEnable() {
    AnimationSystem::Get().Add(*this);
}
void Animator::OnDisable() {
    AnimationSystem::Get().Remove(*this);
}
// The system holds raw pointers, so the entry must go before the object does; Remove does nothing
// if OnDisable has already taken it out.
Animator::~Animator() {
    AnimationSystem::Get().Remove(*this);
}

// SetTrigger and ResetTrigger are overloaded, so the casts are needed to pick the versions that
// take a name.
SEASIDE_REGISTER(Animator) {
    t.Field("_controller", &Animator::_controller)
        .Field("_speed", &Animator::_speed, {0, 1000})
        .Method("SetTrigger", static_cast<void (Animator::*)(const std::string&)>(&Animator::SetTrigger))
        .Method("ResetTrigger", static_cast<void (Animator::*)(const std::string&)>(&Animator::ResetTrigger))
        .Method("Play", &Animator::PlayState);
}

}  // namespace seaside
