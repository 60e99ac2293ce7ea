/*
 * Fills the shared carry hooks with functions that reach PlayableManager and HapticsManager, so
 * stacks and absorbers can ask for effects without including either. The hooks are static state: a
 * later binder's Awake replaces them, and OnDestroy resets them whichever binder set them.
 */
#include "game/carry/carry_effects_binder.h"

#include "engine/core/registry.h"
#include "game/carry/carry_presentation.h"
#include "game/presentation/haptics_manager.h"
#include "game/presentation/playable_manager.h"
#include "game/presentation/playable_pooled_cash_pickup.h"

namespace seaside {
namespace {

HapticsManager::HapticType ToHapticType(CarryHaptic pulse) {
    switch (pulse) {
        case CarryHaptic::SoftImpact: return HapticsManager::HapticType::SoftImpact;
        case CarryHaptic::LightImpact: return HapticsManager::HapticType::LightImpact;
        case CarryHaptic::Success: return HapticsManager::HapticType::Success;
    }
    // A value outside the cases above ends here and maps to None.
    return HapticsManager::HapticType::None;
}

void PlayEffect(const std::string& id, const Vector3& at, const std::string& text) {
    if (text.empty()) {
        PlayableManager::PlayAtPosition(id, at);  // logs an unknown id
        return;
    }
    PlayablePooledObject* playable = PlayableManager::GetPlayable(id);
    // Only a cash pickup receives the text; another kind of playable is placed and played without
    // it.
    if (auto* pickup = dynamic_cast<PlayablePooledCashPickup*>(playable)) {
        pickup->Play(at, text);
    } else if (playable) {
        playable->GetTransform().SetPosition(at);
        playable->Play();
    } else {
        PlayableManager::PlayAtPosition(id, at);  // logs the unknown id
    }
}

}  // namespace

// Has to run before the Awake of stacks and absorbers, which ask hasEffect once and keep the
// answer.
void CarryEffectsBinder::Awake() {
    CarryPresentationHooks& hooks = CarryPresentation::Hooks();
    hooks.hasEffect = [](const std::string& id) { return PlayableManager::GetPool(id) != nullptr; };
    hooks.playEffect = PlayEffect;
    hooks.playHaptic = [](CarryHaptic pulse) { HapticsManager::Haptic(ToHapticType(pulse)); };
}

void CarryEffectsBinder::OnDestroy() { CarryPresentation::ResetHooks(); }

SEASIDE_REGISTER(CarryEffectsBinder) {}

}  // namespace seaside
