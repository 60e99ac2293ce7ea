#pragma once
// CarryPresentation: where carried objects ask for effects and haptic pulses. The effect and
// haptics managers live in the presentation layer; whoever builds the game sets these hooks (the
// application at start-up, a test that listens). Unset hooks make every request a no-op, so the
// carry rules run alone in tests and benchmarks.
//
//   CarryPresentation::Hooks().playEffect = [](const std::string& id, const Vector3& at,
//                                              const std::string& text) { ... };
#include <functional>
#include <string>

#include "engine/math/math.h"

namespace seaside {

enum class CarryHaptic { SoftImpact, LightImpact, Success };

struct CarryPresentationHooks {
    // True when an effect pool with this id exists (looked up once, at a holder's creation).
    std::function<bool(const std::string& id)> hasEffect;
    // Plays one effect of that pool at a world position; text fills the effect's label ("" for none).
    std::function<void(const std::string& id, const Vector3& at, const std::string& text)> playEffect;
    std::function<void(CarryHaptic pulse)> playHaptic;
};

namespace CarryPresentation {

CarryPresentationHooks& Hooks();
// Drops every hook (tests, a world being torn down).
void ResetHooks();

bool HasEffect(const std::string& id);
void PlayEffect(const std::string& id, const Vector3& at, const std::string& text = {});
void PlayHaptic(CarryHaptic pulse);

}  // namespace CarryPresentation
}  // namespace seaside
