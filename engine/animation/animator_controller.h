#pragma once
// AnimatorController: an authored state machine for animators (no skeletons: states, timing and
// events). It has typed parameters and layers; each layer has states (a length in seconds, a loop
// flag, a speed, events at normalised times that call a method by name on the animated object) and
// transitions that fire when all their conditions on parameters hold (and, with an exit time, once
// the state's normalised time reaches it). A layer may also have transitions from any state.
//
//   {"type": "AnimatorController", "fields": {
//     "_parameters": [{"name": "Speed", "type": "Float"}, {"name": "Jump", "type": "Trigger"}],
//     "_layers": [{"name": "Base", "defaultState": "Idle", "states": [
//       {"name": "Idle", "length": 1, "transitions": [
//         {"to": "Walk", "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": 0.1}]}]},
//       {"name": "Walk", "length": 0.8, "events": [{"time": 0.25, "method": "LeftStep"}], ...}]}]}}
//
// Names are resolved to indices once, when the asset is loaded (or by Prepare for a controller made
// in code); problems are content errors naming the JSON pointer.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/content_check.h"
#include "engine/core/asset.h"

namespace seaside {

enum class AnimatorParameterType : std::int32_t { Float, Int, Bool, Trigger };
// If and IfNot test bools and triggers; Greater and Less floats and ints; Equals and NotEqual ints.
enum class AnimatorConditionMode : std::int32_t { If, IfNot, Greater, Less, Equals, NotEqual };

template <>
struct EnumNames<AnimatorParameterType> {
    static constexpr bool defined = true;
    static constexpr std::pair<AnimatorParameterType, const char*> values[] = {
        {AnimatorParameterType::Float, "Float"},
        {AnimatorParameterType::Int, "Int"},
        {AnimatorParameterType::Bool, "Bool"},
        {AnimatorParameterType::Trigger, "Trigger"}};
};
template <>
struct EnumNames<AnimatorConditionMode> {
    static constexpr bool defined = true;
    static constexpr std::pair<AnimatorConditionMode, const char*> values[] = {
        {AnimatorConditionMode::If, "If"},           {AnimatorConditionMode::IfNot, "IfNot"},
        {AnimatorConditionMode::Greater, "Greater"}, {AnimatorConditionMode::Less, "Less"},
        {AnimatorConditionMode::Equals, "Equals"},   {AnimatorConditionMode::NotEqual, "NotEqual"}};
};

struct AnimatorParameter {
    SEASIDE_RECORD(AnimatorParameter)
public:
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
    int hash = 0;  // StringToHash(name), set by Prepare
};

struct AnimatorCondition {
    SEASIDE_RECORD(AnimatorCondition)
public:
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
    int parameterIndex = -1;  // set by Prepare
};

struct AnimatorTransition {
    SEASIDE_RECORD(AnimatorTransition)
public:
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;  // normalised time of the state it leaves
    int toIndex = -1;    // set by Prepare
};

struct AnimationEvent {
    SEASIDE_RECORD(AnimationEvent)
public:
    float time = 0;      // normalised, 0 … 1
    std::string method;  // called on every enabled component of the animated object that has it
};

struct AnimatorState {
    SEASIDE_RECORD(AnimatorState)
public:
    std::string name;
    float length = 1;  // seconds
    bool loop = true;
    float speed = 1;
    std::vector<AnimationEvent> events;
    std::vector<AnimatorTransition> transitions;
    int hash = 0;  // set by Prepare
};

struct AnimatorLayer {
    SEASIDE_RECORD(AnimatorLayer)
public:
    std::string name;
    float defaultWeight = 1;
    std::string defaultState;  // empty: the first state
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions;
    int defaultStateIndex = 0;  // set by Prepare
};

class AnimatorController : public Asset, public IContentCheck {
    SEASIDE_TYPE(AnimatorController, Asset)

public:
    const std::vector<AnimatorParameter>& Parameters() const { return _parameters; }
    const std::vector<AnimatorLayer>& Layers() const { return _layers; }
    void SetParameters(std::vector<AnimatorParameter> parameters);
    void SetLayers(std::vector<AnimatorLayer> layers);

    // Index of a parameter by name or by StringToHash id; -1 when there is none.
    int FindParameter(std::string_view name) const;
    int FindParameter(int id) const;
    bool HasParameter(std::string_view name, AnimatorParameterType type) const;
    int FindState(int layer, std::string_view name) const;
    int FindState(int layer, int hash) const;

    // Resolves names to indices; every problem found, as "<message> at <JSON pointer>". A name that
    // does not resolve leaves its transition or condition inert.
    std::vector<std::string> Prepare();
    bool IsPrepared() const { return _prepared; }

    void OnLoaded() override;
    void CheckContent(ContentCheckReport& report) const override;

private:
    std::vector<AnimatorParameter> _parameters;
    std::vector<AnimatorLayer> _layers;
    bool _prepared = false;
};

}  // namespace seaside
