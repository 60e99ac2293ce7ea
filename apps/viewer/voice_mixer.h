#pragma once
// VoiceMixer: the playing voices of the viewer's sound, without any audio device. Start() adds a
// voice for each sound the game starts; Follow() (once a frame, on the game's thread) keeps each voice
// in step with the source that played it: the level follows its mixer group (so the "SFX"/"BGM"
// switches reach sounds already playing), a looping clip keeps going, and the source's own clip ends
// when the source stops, is disabled, plays again or is destroyed. One-shots overlap and run out on
// their own. Mix() (the audio thread) adds the voices into a stereo buffer. Whoever owns it keeps the
// threads apart (SoundOutput locks the device around each call). Storage is reserved: no allocation.
#include <memory>
#include <vector>

#include "engine/audio/play_log.h"
#include "engine/math/math.h"

namespace seaside::viewer {

class VoiceMixer {
public:
    static constexpr std::size_t MaxVoices = 48;  // the oldest voice gives way beyond this

    VoiceMixer() { _voices.reserve(MaxVoices); }

    // pan: -1 left … 1 right. Play() of a source replaces the voice of its own clip.
    void Start(const SoundRecord& sound, std::shared_ptr<const std::vector<float>> samples, float pan);
    void Follow();
    void Mix(float* stereo, int frames);

    int Playing() const { return static_cast<int>(_voices.size()); }
    // The gain a voice plays at now (its volume after the mixer), for the developer panel and tests.
    float Level(int voice) const { return _voices[static_cast<std::size_t>(voice)].volume * _voices[static_cast<std::size_t>(voice)].group; }

private:
    struct Voice {
        std::shared_ptr<const std::vector<float>> samples;
        Ref<AudioSource> source;
        double position = 0;  // in samples, advanced by the pitch
        double step = 1;
        float volume = 1;  // the source's volume (and one-shot scale) at the start
        float group = 1;   // the mixer group's gain, followed while it plays
        float left = 1, right = 1;
        bool loop = false;
        bool oneShot = true;
    };
    bool Ended(const Voice& v) const { return !v.loop && v.position >= static_cast<double>(v.samples->size()); }

    std::vector<Voice> _voices;
};

}  // namespace seaside::viewer
