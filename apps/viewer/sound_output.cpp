/*
 * Plays the game's sounds through an SDL device whose thread calls Callback to mix _voices. The
 * game side adds voices with Start and updates them with Follow, taking the device lock around
 * each access to _voices. Clips are synthesised at the device's rate and cached, and with no
 * device open the calls do nothing.
 */
#include "apps/viewer/sound_output.h"

#include <algorithm>
#include <cmath>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "engine/audio/audio_clip.h"
#include "engine/audio/clip_synthesis.h"

namespace seaside::viewer {
namespace {

// The sound libraries under SDL write their own lines to stderr when a machine has no sound device;
// the viewer says it once, in its own words, so the audio start runs with stderr closed.
class QuietStandardError {
public:
    QuietStandardError() : _saved(::dup(STDERR_FILENO)) {
        const int null = ::open("/dev/null", O_WRONLY);
        // If /dev/null cannot be opened, stderr simply stays as it is.
        if (null >= 0) {
            ::dup2(null, STDERR_FILENO);
            ::close(null);
        }
    }
    ~QuietStandardError() {
        if (_saved < 0) return;
        // Flushed while still redirected, so buffered lines do not surface after the restore.
        std::fflush(stderr);
        ::dup2(_saved, STDERR_FILENO);
        ::close(_saved);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int _saved;
};

}  // namespace

SoundOutput::SoundOutput() {
    SDL_AudioSpec want{};
    want.freq = _sampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SoundOutput::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    {
        // The block ends before the error report below, which needs the real stderr back.
        const QuietStandardError quiet;
        // Only the frequency may differ from the request, so Callback can count on stereo floats.
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
            _device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    }
    if (_device == 0) {
        std::fprintf(stderr, "seaside-viewer: no sound device; playing silent (%s)\n", SDL_GetError());
        return;
    }
    // Taken over before any clip is rendered, or sounds would play at the wrong pitch.
    _sampleRate = have.freq;
    SDL_PauseAudioDevice(_device, 0);
}

SoundOutput::~SoundOutput() {
    if (_device != 0) SDL_CloseAudioDevice(_device);
}

void SoundOutput::SetListener(const Vector3& position, const Vector3& right) {
    _listener = position;
    _listenerRight = right;
}

std::shared_ptr<const std::vector<float>> SoundOutput::Rendered(const AudioClip& clip) {
    auto& slot = _clips[&clip];  // assets live as long as the app
    if (!slot) slot = std::make_shared<const std::vector<float>>(SynthesiseClip(clip, _sampleRate));
    return slot;
}

void SoundOutput::Start(const SoundRecord& sound) {
    if (_device == 0 || !sound.clip) return;
    if (sound.pitch == 0 && sound.oneShot) return;  // a one-shot with a stopped playhead is never heard
    float pan = 0;  // -1 left … 1 right
    if (sound.spatial) {
        const Vector3 offset = sound.position - _listener;
        const float distance = glm::length(offset);
        // The cosine between the sound's direction and the listener's right, capped at 0.6 so
        // neither ear goes silent; the distance test avoids dividing by zero.
        if (distance > 1e-3f) pan = std::clamp(glm::dot(offset, _listenerRight) / distance, -1.0f, 1.0f) * 0.6f;
    }
    // Rendered before locking, so a slow synthesis does not hold up the audio thread.
    auto samples = Rendered(*sound.clip);
    SDL_LockAudioDevice(_device);
    _voices.Start(sound, std::move(samples), pan);
    SDL_UnlockAudioDevice(_device);
}

void SoundOutput::Follow() {
    if (_device == 0) return;
    SDL_LockAudioDevice(_device);
    _voices.Follow();
    SDL_UnlockAudioDevice(_device);
}

int SoundOutput::PlayingVoices() {
    if (_device == 0) return 0;
    SDL_LockAudioDevice(_device);
    const int count = _voices.Playing();
    SDL_UnlockAudioDevice(_device);
    return count;
}

// SDL holds the device lock during the callback. Length is in bytes, 8 per stereo frame: 8192
// bytes are 1024 frames.
void SoundOutput::Callback(void* self, Uint8* stream, int length) {
    static_cast<SoundOutput*>(self)->_voices.Mix(reinterpret_cast<float*>(stream),
                                                 length / static_cast<int>(2 * sizeof(float)));
}

}  // namespace seaside::viewer
