/*
 * Records the current world's sounds and haptic requests in one play log, and also passes started
 * sounds to an output when one is set.
 */
#include "engine/audio/audio_device.h"

#include "engine/core/application.h"
#include "engine/core/world.h"
#include "engine/time/time.h"

namespace seaside {

bool HapticsDevice::IsSupported() {
    ++_supportQueries;
    return _supported;
}

void HapticsDevice::Play(HapticPattern pattern) {
    AudioDevice::Current().Log().Add(HapticRecord{Time::TimeSinceStart(), pattern, _enabled});
}

// Assigning a fresh device restores both switches to on and sets the query count back to 0.
void HapticsDevice::Reset() {
    *this = HapticsDevice();
}

SEASIDE_WORLD_MODULE(AudioDevice, WorldOrder::Audio);

AudioDevice& AudioDevice::Current() { return World::Current().Module<AudioDevice>(); }

void AudioDevice::Start(const SoundRecord& sound) {
    _log.Add(sound);
    if (_output) _output->Start(sound);
}


std::string AudioSummary() {
    return AudioDevice::Current().Log().Summary();
}

}  // namespace seaside
