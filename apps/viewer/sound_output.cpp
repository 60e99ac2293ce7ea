#include "apps/viewer/sound_output.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/audio/audio_clip.h"
#include "engine/audio/clip_synthesis.h"

namespace seaside::viewer {
namespace {

constexpr std::size_t kMaxVoices = 48;  // the oldest voice gives way beyond this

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
    _device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (_device == 0) {
        std::fprintf(stderr, "seaside-viewer: no sound (%s)\n", SDL_GetError());
        return;
    }
    _sampleRate = have.freq;
    _voices.reserve(kMaxVoices);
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
    const float level = sound.Audible();
    if (level <= 0 || sound.pitch == 0) return;  // switched off: logged by the game, never heard
    Voice voice;
    voice.samples = Rendered(*sound.clip);
    voice.step = std::fabs(sound.pitch);
    float pan = 0;  // -1 left … 1 right
    if (sound.spatial) {
        const Vector3 offset = sound.position - _listener;
        const float distance = glm::length(offset);
        if (distance > 1e-3f) pan = std::clamp(glm::dot(offset, _listenerRight) / distance, -1.0f, 1.0f) * 0.6f;
    }
    voice.left = level * std::sqrt(0.5f * (1 - pan));
    voice.right = level * std::sqrt(0.5f * (1 + pan));
    SDL_LockAudioDevice(_device);
    if (_voices.size() >= kMaxVoices) _voices.erase(_voices.begin());
    _voices.push_back(std::move(voice));
    SDL_UnlockAudioDevice(_device);
}

int SoundOutput::PlayingVoices() {
    if (_device == 0) return 0;
    SDL_LockAudioDevice(_device);
    const int count = static_cast<int>(_voices.size());
    SDL_UnlockAudioDevice(_device);
    return count;
}

void SoundOutput::Callback(void* self, Uint8* stream, int length) {
    static_cast<SoundOutput*>(self)->Mix(reinterpret_cast<float*>(stream),
                                         length / static_cast<int>(2 * sizeof(float)));
}

void SoundOutput::Mix(float* out, int frames) {
    std::fill(out, out + 2 * frames, 0.0f);
    for (Voice& v : _voices) {
        const std::vector<float>& s = *v.samples;
        for (int i = 0; i < frames && v.position < static_cast<double>(s.size()); ++i) {
            const float sample = s[static_cast<std::size_t>(v.position)];
            out[2 * i] += sample * v.left;
            out[2 * i + 1] += sample * v.right;
            v.position += v.step;
        }
    }
    std::erase_if(_voices, [](const Voice& v) { return v.position >= static_cast<double>(v.samples->size()); });
    for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace seaside::viewer
