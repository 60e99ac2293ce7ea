/*
 * Forwards the game's haptic calls to the current audio device's haptics, dropping type None and
 * calls on a device without support.
 */
#include "game/presentation/haptics_manager.h"

#include "engine/audio/audio_device.h"
#include "engine/core/application.h"

namespace seaside {

bool HapticsManager::HapticsSupported() {
    std::optional<bool>& supported = _hapticsSupported;  // a new world asks its device again
    if (!supported) supported = AudioDevice::Current().Haptics().IsSupported();
    return *supported;
}

void HapticsManager::Haptic(HapticType hapticType) {
    // None is tested first, so it does not set off the support query.
    if (hapticType == HapticType::None || !HapticsSupported()) return;
    AudioDevice::Current().Haptics().Play(static_cast<HapticPattern>(hapticType));
}

void HapticsManager::SetHapticsEnabled(bool enabled) {
    AudioDevice::Current().Haptics().SetEnabled(enabled);
}

}  // namespace seaside
