/*
 * Turns a tween's time progress into value progress, and converts ease names to enum values and
 * back. Evaluate resolves the defaults once and then dispatches on the ease: curves with a
 * reusable shape go to the helpers in the unnamed namespace, the rest are computed in place.
 * Nothing is stored between calls, so a result depends only on the arguments. Name and Parse both
 * search the EnumNames table, so that table alone decides which names content can use.
 */
#include "engine/easing/ease.h"

#include <cmath>

#include "engine/math/math.h"

namespace seaside {
namespace {

constexpr float HalfPi = Math::Pi * 0.5f;
constexpr float TwoPi = Math::Pi * 2.0f;

// Multiplies n - 1 times, so n = 1 gives t itself, and so does anything lower.
float Power(float t, int n) {
    float r = t;
    for (int i = 1; i < n; ++i) r *= t;
    return r;
}
float InPower(float t, int n) {
    return Power(t, n);
}
float OutPower(float t, int n) {
    return 1.0f - Power(1.0f - t, n);
}
// Two half-size curves joined at (0.5, 0.5): with n = 2, t = 0.25 gives 0.125 and t = 0.75 gives
// 0.875.
float InOutPower(float t, int n) {
    if (t < 0.5f) return Power(2.0f * t, n) * 0.5f;
    return 1.0f - Power(-2.0f * t + 2.0f, n) * 0.5f;
}

// Four parabolas of equal curvature. Each branch shifts t to the middle of its arc and adds that
// arc's lowest value, so neighbours meet at 1: at t = 1 / 2.75 the first gives 1 and the second
// gives 0.25 + 0.75. The constants depend on each other; changing one breaks the joins.
float OutBounce(float t) {
    constexpr float n1 = 7.5625f;
    constexpr float d1 = 2.75f;
    if (t < 1.0f / d1) return n1 * t * t;
    if (t < 2.0f / d1) {
        t -= 1.5f / d1;
        return n1 * t * t + 0.75f;
    }
    if (t < 2.5f / d1) {
        t -= 2.25f / d1;
        return n1 * t * t + 0.9375f;
    }
    t -= 2.625f / d1;
    return n1 * t * t + 0.984375f;
}

// Elastic with amplitude a (at least 1) and period p, after the classic formulation.
float ElasticPhase(float a, float p) {
    // The shift that makes the sine term start at -1, so OutElastic leaves from 0. For a = 1 the
    // asin form also equals p / 4; the shortcut keeps asin's argument within 1.
    return a <= 1.0f ? p / 4.0f : p / TwoPi * std::asin(1.0f / a);
}
float OutElastic(float t, float a, float p) {
    if (t <= 0.0f) return 0.0f;
    // The decaying term is still about amplitude / 1024 in scale here, so the end is pinned to
    // land exactly on 1.
    if (t >= 1.0f) return 1.0f;
    const float amplitude = std::max(a, 1.0f);
    const float s = ElasticPhase(amplitude, p);
    return amplitude * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * TwoPi / p) + 1.0f;
}
float InElastic(float t, float a, float p) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    const float amplitude = std::max(a, 1.0f);
    const float s = ElasticPhase(amplitude, p);
    t -= 1.0f;
    return -(amplitude * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * TwoPi / p));
}
float InOutElastic(float t, float a, float p) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return t < 0.5f ? InElastic(2.0f * t, a, p) * 0.5f : 0.5f + OutElastic(2.0f * t - 1.0f, a, p) * 0.5f;
}

}  // namespace

float Easing::Evaluate(Ease ease, float t, float overshoot, float period) {
    // Any negative overshoot selects the default, while 0 is kept: Back then becomes a plain
    // cubic, and the elastic helpers raise the amplitude to 1.
    const float s = overshoot < 0.0f ? DefaultOvershoot : overshoot;
    const float amplitude = overshoot < 0.0f ? 1.0f : overshoot;
    switch (ease) {
        case Ease::Linear:
        case Ease::Custom:
            return t;
        case Ease::InSine:
            return t >= 1.0f ? 1.0f : 1.0f - std::cos(t * HalfPi);
        case Ease::OutSine:
            return std::sin(t * HalfPi);
        case Ease::InOutSine:
            return t >= 1.0f ? 1.0f : -(std::cos(Math::Pi * t) - 1.0f) * 0.5f;
        case Ease::InQuad:
            return InPower(t, 2);
        case Ease::OutQuad:
            return OutPower(t, 2);
        case Ease::InOutQuad:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return InPower(t, 3);
        case Ease::OutCubic:
            return OutPower(t, 3);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuart:
            return InPower(t, 4);
        case Ease::OutQuart:
            return OutPower(t, 4);
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::InQuint:
            return InPower(t, 5);
        case Ease::OutQuint:
            return OutPower(t, 5);
        case Ease::InOutQuint:
            return InOutPower(t, 5);
        case Ease::InExpo:
            // The formula alone would give 2^-10 at t = 0, not 0.
            return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
        case Ease::OutExpo:
            return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            if (t <= 0.0f) return 0.0f;
            if (t >= 1.0f) return 1.0f;
            return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) * 0.5f
                            : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) * 0.5f;
        case Ease::InCirc:
            // The clamp keeps sqrt from returning NaN if t strays slightly past 1.
            return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
        case Ease::OutCirc:
            return std::sqrt(std::max(0.0f, 1.0f - (t - 1.0f) * (t - 1.0f)));
        case Ease::InOutCirc:
            return t < 0.5f ? (1.0f - std::sqrt(std::max(0.0f, 1.0f - 4.0f * t * t))) * 0.5f
                            : (std::sqrt(std::max(0.0f, 1.0f - Power(-2.0f * t + 2.0f, 2))) + 1.0f) * 0.5f;
        case Ease::InBack:
            // Dips below 0 before rising: with the default overshoot, t = 0.5 gives about -0.088.
            return (s + 1.0f) * t * t * t - s * t * t;
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return 1.0f + (s + 1.0f) * u * u * u + s * u * u;
        }
        case Ease::InOutBack: {
            const float s2 = s * 1.525f;
            if (t < 0.5f) return (4.0f * t * t * ((s2 + 1.0f) * 2.0f * t - s2)) * 0.5f;
            const float u = 2.0f * t - 2.0f;
            return (u * u * ((s2 + 1.0f) * u + s2) + 2.0f) * 0.5f;
        }
        case Ease::InElastic:
            return InElastic(t, amplitude, period < 0.0f ? 0.3f : period);
        case Ease::OutElastic:
            return OutElastic(t, amplitude, period < 0.0f ? 0.3f : period);
        case Ease::InOutElastic:
            return InOutElastic(t, amplitude, period < 0.0f ? 0.45f : period);
        case Ease::InBounce:
            // OutBounce with time and value both reversed.
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) * 0.5f
                            : (1.0f + OutBounce(2.0f * t - 1.0f)) * 0.5f;
    }
    // Reached only by a value outside the enumerators, which then acts as Linear.
    return t;
}

std::string_view Easing::Name(Ease ease) {
    for (const auto& [value, name] : EnumNames<Ease>::values)
        if (value == ease) return name;
    // A value absent from the table reads as "Linear", so the result can't reveal a bad value.
    return "Linear";
}

// The match is exact and case-sensitive: "linear" yields nothing, and the caller chooses the
// fallback.
std::optional<Ease> Easing::Parse(std::string_view name) {
    for (const auto& [value, text] : EnumNames<Ease>::values)
        if (name == text) return value;
    return std::nullopt;
}

}  // namespace seaside
