#pragma once
// Easing functions: how a tween's progress (0 … 1 in time) maps to progress in value. Content names
// them by their enum names ("Linear", "InOutSine", "OutBack", ...).
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/registry.h"

namespace seaside {

enum class Ease : std::uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    Custom,  // an authored AnimationCurve, set with SetEase(curve)
};

namespace Easing {
// Overshoot of the Back eases when none is given.
inline constexpr float DefaultOvershoot = 1.70158f;
// Passing this as overshoot or period picks the ease's own default (Back 1.70158; Elastic amplitude 1,
// period 0.3, or 0.45 for InOutElastic).
inline constexpr float UseDefault = -1.0f;

// Eased progress for t in [0, 1]; every named ease maps 0 to 0 and 1 to 1. overshoot is the Back
// overshoot or the Elastic amplitude; period is the Elastic period. Custom evaluates as Linear here.
float Evaluate(Ease ease, float t, float overshoot = UseDefault, float period = UseDefault);

std::string_view Name(Ease ease);
// The ease with this exact name, or nothing.
std::optional<Ease> Parse(std::string_view name);
}  // namespace Easing

template <>
struct EnumNames<Ease> {
    static constexpr bool defined = true;
    using E = Ease;
    static constexpr std::pair<E, const char*> values[] = {
        {E::Linear, "Linear"},           {E::InSine, "InSine"},
        {E::OutSine, "OutSine"},         {E::InOutSine, "InOutSine"},
        {E::InQuad, "InQuad"},           {E::OutQuad, "OutQuad"},
        {E::InOutQuad, "InOutQuad"},     {E::InCubic, "InCubic"},
        {E::OutCubic, "OutCubic"},       {E::InOutCubic, "InOutCubic"},
        {E::InQuart, "InQuart"},         {E::OutQuart, "OutQuart"},
        {E::InOutQuart, "InOutQuart"},   {E::InQuint, "InQuint"},
        {E::OutQuint, "OutQuint"},       {E::InOutQuint, "InOutQuint"},
        {E::InExpo, "InExpo"},           {E::OutExpo, "OutExpo"},
        {E::InOutExpo, "InOutExpo"},     {E::InCirc, "InCirc"},
        {E::OutCirc, "OutCirc"},         {E::InOutCirc, "InOutCirc"},
        {E::InBack, "InBack"},           {E::OutBack, "OutBack"},
        {E::InOutBack, "InOutBack"},     {E::InElastic, "InElastic"},
        {E::OutElastic, "OutElastic"},   {E::InOutElastic, "InOutElastic"},
        {E::InBounce, "InBounce"},       {E::OutBounce, "OutBounce"},
        {E::InOutBounce, "InOutBounce"}, {E::Custom, "Custom"},
    };
};

}  // namespace seaside
