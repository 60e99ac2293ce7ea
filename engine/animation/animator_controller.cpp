/*
 * Looks up the parameters and states of an authored state machine and turns the names in it into
 * indices. Prepare does the resolving: it hashes names, links transitions, conditions and default
 * states, and returns what is wrong as text. OnLoaded logs that text, while CheckContent collects
 * it from a scratch copy. Either setter clears the prepared flag, and Prepare has to run again
 * before the stored indices match the new lists. The registrations at the end cover the authored
 * fields and leave out the computed ones.
 */
#include "engine/animation/animator_controller.h"

#include "engine/animation/animator_hash.h"
#include "engine/core/log.h"

namespace seaside {
namespace {

// Prepare uses this to reject a condition whose mode cannot test its parameter's type: Greater on
// a Trigger gives false, Greater on an Int gives true.
bool ModeFits(AnimatorConditionMode mode, AnimatorParameterType type) {
    switch (mode) {
        case AnimatorConditionMode::If:
        case AnimatorConditionMode::IfNot:
            return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
        case AnimatorConditionMode::Greater:
        case AnimatorConditionMode::Less:
            return type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
        case AnimatorConditionMode::Equals:
        case AnimatorConditionMode::NotEqual:
            return type == AnimatorParameterType::Int;
    }
    return false;
}

// Finds the spelling in the EnumNames table for problem messages; a value missing from the table
// gives a question mark.
const char* TypeName(AnimatorParameterType type) {
    for (const auto& [value, name] : EnumNames<AnimatorParameterType>::values)
        if (value == type) return name;
    return "?";
}

const char* ModeName(AnimatorConditionMode mode) {
    for (const auto& [value, name] : EnumNames<AnimatorConditionMode>::values)
        if (value == mode) return name;
    return "?";
}

}  // namespace

// Conditions in the layers hold indices into the list replaced here, so they are stale until
// Prepare runs again.
void AnimatorController::SetParameters(std::vector<AnimatorParameter> parameters) {
    _parameters = std::move(parameters);
    _prepared = false;
}

void AnimatorController::SetLayers(std::vector<AnimatorLayer> layers) {
    _layers = std::move(layers);
    _prepared = false;
}

// The first match wins; Prepare relies on this to spot a repeated name.
int AnimatorController::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < _parameters.size(); ++i)
        if (_parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

// Compares stored hashes, which start at 0 until Prepare fills them, so an id lookup needs a
// prepared controller. Should two names share a hash, the earlier entry is returned.
int AnimatorController::FindParameter(int id) const {
    for (std::size_t i = 0; i < _parameters.size(); ++i)
        if (_parameters[i].hash == id) return static_cast<int>(i);
    return -1;
}

bool AnimatorController::HasParameter(std::string_view name, AnimatorParameterType type) const {
    const int index = FindParameter(name);
    return index >= 0 && _parameters[static_cast<std::size_t>(index)].type == type;
}

// A layer out of range gives -1, the same answer as an unknown name, so callers need not check the
// layer first.
int AnimatorController::FindState(int layer, std::string_view name) const {
    if (layer < 0 || layer >= static_cast<int>(_layers.size())) return -1;
    const auto& states = _layers[static_cast<std::size_t>(layer)].states;
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindState(int layer, int hash) const {
    if (layer < 0 || layer >= static_cast<int>(_layers.size())) return -1;
    const auto& states = _layers[static_cast<std::size_t>(layer)].states;
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].hash == hash) return static_cast<int>(i);
    return -1;
}

// Can be run again after a setter, since every hash and index is computed afresh. It does not stop
// at the first problem, so one call reports them all.
std::vector<std::string> AnimatorController::Prepare() {
    std::vector<std::string> problems;
    auto at = [&problems](const std::string& message, const std::string& pointer) {
        problems.push_back(message + " at " + pointer);
    };

    // With parameters Speed, Jump, Speed, the third entry finds index 0 instead of its own 2 and
    // is reported; the first finds itself and is not.
    for (std::size_t i = 0; i < _parameters.size(); ++i) {
        AnimatorParameter& p = _parameters[i];
        const std::string pointer = "/_parameters/" + std::to_string(i) + "/name";
        p.hash = HashAnimatorName(p.name);
        if (p.name.empty())
            at("a parameter needs a name", pointer);
        else if (FindParameter(p.name) != static_cast<int>(i))
            at("parameter \"" + p.name + "\" is declared twice", pointer);
    }

    auto prepareTransitions = [&](std::vector<AnimatorTransition>& transitions, int layer,
                                  const std::string& base) {
        for (std::size_t t = 0; t < transitions.size(); ++t) {
            AnimatorTransition& tr = transitions[t];
            const std::string pointer = base + "/" + std::to_string(t);
            // States are matched by name within the same layer, so a transition may point to a
            // state later in the list whose hash is not yet set, but never to another layer.
            tr.toIndex = FindState(layer, tr.to);
            if (tr.toIndex < 0) at("unknown state \"" + tr.to + "\"", pointer + "/to");
            for (std::size_t c = 0; c < tr.conditions.size(); ++c) {
                AnimatorCondition& cond = tr.conditions[c];
                const std::string condPointer = pointer + "/conditions/" + std::to_string(c);
                cond.parameterIndex = FindParameter(cond.parameter);
                if (cond.parameterIndex < 0) {
                    at("the controller has no parameter \"" + cond.parameter + "\"",
                       condPointer + "/parameter");
                    // The type lookup below would otherwise index with -1.
                    continue;
                }
                const AnimatorParameterType type =
                    _parameters[static_cast<std::size_t>(cond.parameterIndex)].type;
                if (!ModeFits(cond.mode, type)) {
                    at(std::string("the condition ") + ModeName(cond.mode) + " does not apply to the " +
                           TypeName(type) + " parameter \"" + cond.parameter + "\"",
                       condPointer + "/mode");
                    // Gives a mismatched condition the same mark as an unknown parameter, so one
                    // test for a negative index covers both.
                    cond.parameterIndex = -1;
                }
            }
        }
    };

    if (_layers.empty()) problems.push_back("a controller needs at least one layer at /_layers");
    for (std::size_t l = 0; l < _layers.size(); ++l) {
        AnimatorLayer& layer = _layers[l];
        const int li = static_cast<int>(l);
        const std::string base = "/_layers/" + std::to_string(l);
        if (layer.states.empty()) at("a layer needs at least one state", base + "/states");
        for (std::size_t s = 0; s < layer.states.size(); ++s) {
            AnimatorState& state = layer.states[s];
            const std::string sp = base + "/states/" + std::to_string(s);
            state.hash = HashAnimatorName(state.name);
            if (FindState(li, state.name) != static_cast<int>(s))
                at("state \"" + state.name + "\" is declared twice", sp + "/name");
            // Written as a negated comparison so that NaN is reported too; the speed and event
            // time checks do the same. A speed of 0 passes.
            if (!(state.length > 0)) at("a state's length must be positive", sp + "/length");
            if (!(state.speed >= 0)) at("a state's speed must not be negative", sp + "/speed");
            for (std::size_t e = 0; e < state.events.size(); ++e) {
                const AnimationEvent& ev = state.events[e];
                const std::string ep = sp + "/events/" + std::to_string(e);
                if (!(ev.time >= 0 && ev.time <= 1))
                    at("an event's normalised time must lie in 0 … 1", ep + "/time");
                if (ev.method.empty()) at("an event needs a method name", ep + "/method");
            }
            prepareTransitions(state.transitions, li, sp + "/transitions");
        }
        prepareTransitions(layer.anyStateTransitions, li, base + "/anyStateTransitions");
        // FindState yields -1 for an unknown name, which the branch below reports and replaces
        // with 0. The final index is never negative, but in a layer without states it is still 0
        // and refers to nothing.
        layer.defaultStateIndex = layer.defaultState.empty() ? 0 : FindState(li, layer.defaultState);
        if (layer.defaultStateIndex < 0) {
            at("unknown state \"" + layer.defaultState + "\"", base + "/defaultState");
            layer.defaultStateIndex = 0;
        }
    }
    // Set even when problems were found: it says that resolving has run, not that the content is
    // valid.
    _prepared = true;
    return problems;
}

// The content path goes in front because a JSON pointer alone does not tell which asset it belongs
// to.
void AnimatorController::OnLoaded() {
    for (const std::string& problem : Prepare()) Log::Error(ContentPath() + ": " + problem, this);
}

// Prepare writes hashes, indices and the flag, so running it on the copy leaves this const object
// unchanged.
void AnimatorController::CheckContent(ContentCheckReport& report) const {
    AnimatorController copy;  // validation runs no lifecycle step: resolve a scratch copy
    copy._parameters = _parameters;
    copy._layers = _layers;
    for (const std::string& problem : copy.Prepare()) report.Error(problem);
}

SEASIDE_REGISTER(AnimatorParameter) {
    t.Field("name", &AnimatorParameter::name)
        .Field("type", &AnimatorParameter::type)
        .Field("defaultFloat", &AnimatorParameter::defaultFloat)
        .Field("defaultInt", &AnimatorParameter::defaultInt)
        .Field("defaultBool", &AnimatorParameter::defaultBool);
}
SEASIDE_REGISTER(AnimatorCondition) {
    t.Field("parameter", &AnimatorCondition::parameter)
        .Field("mode", &AnimatorCondition::mode)
        .Field("threshold", &AnimatorCondition::threshold);
}
SEASIDE_REGISTER(AnimatorTransition) {
    t.Field("to", &AnimatorTransition::to)
        .Field("conditions", &AnimatorTransition::conditions)
        .Field("hasExitTime", &AnimatorTransition::hasExitTime)
        .Field("exitTime", &AnimatorTransition::exitTime);
}
SEASIDE_REGISTER(AnimationEvent) {
    t.Field("time", &AnimationEvent::time).Field("method", &AnimationEvent::method);
}
SEASIDE_REGISTER(AnimatorState) {
    t.Field("name", &AnimatorState::name)
        .Field("length", &AnimatorState::length)
        .Field("loop", &AnimatorState::loop)
        .Field("speed", &AnimatorState::speed)
        .Field("events", &AnimatorState::events)
        .Field("transitions", &AnimatorState::transitions);
}
SEASIDE_REGISTER(AnimatorLayer) {
    t.Field("name", &AnimatorLayer::name)
        .Field("defaultWeight", &AnimatorLayer::defaultWeight)
        .Field("defaultState", &AnimatorLayer::defaultState)
        .Field("states", &AnimatorLayer::states)
        .Field("anyStateTransitions", &AnimatorLayer::anyStateTransitions);
}
SEASIDE_REGISTER(AnimatorController) {
    t.Implements<IContentCheck>()
        .Field("_parameters", &AnimatorController::_parameters)
        .Field("_layers", &AnimatorController::_layers);
}

}  // namespace seaside
