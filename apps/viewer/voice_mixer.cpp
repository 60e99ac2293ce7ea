/*
 * Keeps voices in the order they started and adds them sample by sample into interleaved stereo.
 * Start fixes pitch, volume and pan for the voice's life; Follow refreshes the group gain and loop
 * flag, and drops voices whose source has finished. Mix moves the play positions on and removes
 * voices that ran out.
 */
#include "apps/viewer/voice_mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"

namespace seaside::viewer {

void VoiceMixer::Start(const SoundRecord& sound, std::shared_ptr<const std::vector<float>> samples, float pan) {
    if (!samples || samples->empty()) return;
    if (!sound.oneShot)
        std::erase_if(_voices, [&](const Voice& v) { return !v.oneShot && v.source == sound.source; });
    if (_voices.size() >= MaxVoices) _voices.erase(_voices.begin());
    Voice voice;
    voice.samples = std::move(samples);
    voice.source = sound.source;
    voice.step = std::fabs(sound.pitch);
    voice.volume = sound.volume;
    voice.group = AudioMixer::DecibelsToLinear(sound.groupDecibels);
    // Equal-power pan: the squares of both gains add up to 1, so loudness holds from side to side.
    // Pan 0 gives about 0.707 on each side, pan 1 gives 0 and 1.
    voice.left = std::sqrt(0.5f * (1 - pan));
    voice.right = std::sqrt(0.5f * (1 + pan));
    voice.loop = sound.loop;
    voice.oneShot = sound.oneShot;
    _voices.push_back(std::move(voice));
}

void VoiceMixer::Follow() {
    std::erase_if(_voices, [](Voice& v) {
        const AudioSource* source = v.source.Get();
        if (!source) return !v.oneShot;  // a one-shot outlives its source; the source's own clip does not
        v.group = AudioMixer::DecibelsToLinear(source->CurrentGroupDecibels());
        if (v.oneShot) return false;
        v.loop = source->Loop();
        return !source->IsPlaying();
    });
}

void VoiceMixer::Mix(float* stereo, int frames) {
    std::fill(stereo, stereo + 2 * frames, 0.0f);
    for (Voice& v : _voices) {
        const std::vector<float>& s = *v.samples;
        const auto size = static_cast<double>(s.size());
        const float left = v.volume * v.group * v.left, right = v.volume * v.group * v.right;
        for (int i = 0; i < frames; ++i) {
            if (v.position >= size) {
                if (!v.loop) break;
                // Keeps the overshoot, so a loop doesn't drift: position 100.5 in a clip of 100
                // samples resumes at 0.5.
                v.position = std::fmod(v.position, size);
            }
            const float sample = s[static_cast<std::size_t>(v.position)];
            stereo[2 * i] += sample * left;
            stereo[2 * i + 1] += sample * right;
            v.position += v.step;
        }
    }
    std::erase_if(_voices, [this](const Voice& v) { return Ended(v); });
    // Clamped after the voices are added up, since the sum can pass 1 where no single voice does.
    for (int i = 0; i < 2 * frames; ++i) stereo[i] = std::clamp(stereo[i], -1.0f, 1.0f);
}

}  // namespace seaside::viewer
