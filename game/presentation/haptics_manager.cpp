/*
 * Passes haptic types on to the current audio device, behind a support check whose answer is kept
 * in a static shared by all callers.
 */
#include "game/presentation/haptics_manager.h"

#include "engine/audio/audio_device.h"
#include "engine/core/application.h"

namespace seaside {

bool HapticsManager::HapticsSupported() {
    if (!_hapticsSupported) {
        // A function-local static is initialised once, so the reset hook is added a single time
        // however often the cache is emptied and refilled.
        static const bool hooked = [] {  // a fresh world asks its device again
            Application::AddPhaseHook(FramePhase::Reset, [] { _hapticsSupported.reset(); });
            return true;
        }();
        (void)hooked;
        _hapticsSupported = AudioDevice::Current().Haptics().IsSupported();
    }
    return *_hapticsSupported;
}

void HapticsManager::Haptic(HapticType hapticType) {
    // None leaves before the device is asked, so it never fills the cache.
    if (hapticType == HapticType::None || !HapticsSupported()) return;
    AudioDevice::Current().Haptics().Play(static_cast<HapticPattern>(hapticType));
}

void HapticsManager::SetHapticsEnabled(bool enabled) {
    AudioDevice::Current().Haptics().SetEnabled(enabled);
}

}  // namespace seaside
