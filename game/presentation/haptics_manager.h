#pragma once
// HapticsManager: the game's haptic types turned into patterns of the run's haptics device
// (engine/audio/audio_device.h). Whether the device supports haptics is asked once, on first use,
// and remembered until the world is reset. The device's global switch (SetHapticsEnabled) decides
// whether a played pattern is felt.
#include <cstdint>
#include <optional>

#include "engine/core/world_local.h"
#include "engine/core/registry.h"

namespace seaside {

class HapticsManager {
public:
    // The numbers are the device's own pattern codes; None plays nothing.
    enum class HapticType : std::uint8_t {
        Selection = 0,
        Success = 1,
        Warning = 2,
        Failure = 3,
        LightImpact = 4,
        MediumImpact = 5,
        HeavyImpact = 6,
        RigidImpact = 7,
        SoftImpact = 8,
        None = 9,
    };

    static void Haptic(HapticType hapticType);
    static void SelectionHaptic() { Haptic(HapticType::Selection); }
    static void SuccessHaptic() { Haptic(HapticType::Success); }
    static void WarningHaptic() { Haptic(HapticType::Warning); }
    static void FailureHaptic() { Haptic(HapticType::Failure); }
    static void LightImpactHaptic() { Haptic(HapticType::LightImpact); }
    static void MediumImpactHaptic() { Haptic(HapticType::MediumImpact); }
    static void HeavyImpactHaptic() { Haptic(HapticType::HeavyImpact); }
    static void RigidImpactHaptic() { Haptic(HapticType::RigidImpact); }
    static void SoftImpactHaptic() { Haptic(HapticType::SoftImpact); }
    static void SetHapticsEnabled(bool enabled);

private:
    static bool HapticsSupported();
    struct HapticsSupportedTag;
    static inline WorldLocal<std::optional<bool>, HapticsSupportedTag> _hapticsSupported;
};

template <>
struct EnumNames<HapticsManager::HapticType> {
    using H = HapticsManager::HapticType;
    static constexpr bool defined = true;
    static constexpr std::pair<H, const char*> values[] = {
        {H::Selection, "Selection"},     {H::Success, "Success"},         {H::Warning, "Warning"},
        {H::Failure, "Failure"},         {H::LightImpact, "LightImpact"}, {H::MediumImpact, "MediumImpact"},
        {H::HeavyImpact, "HeavyImpact"}, {H::RigidImpact, "RigidImpact"}, {H::SoftImpact, "SoftImpact"},
        {H::None, "None"}};
};

}  // namespace seaside
