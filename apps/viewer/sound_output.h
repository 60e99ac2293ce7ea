#pragma once
// SoundOutput: makes the game's sounds heard through SDL audio. Installed as the audio device's
// output, it gets every sound the game starts, renders each clip once from its synthesis description
// and mixes the playing voices (VoiceMixer) in SDL's audio thread; Follow() once a frame keeps them in
// step with their sources (mixer levels, loops, Stop()).
// Without an audio device (a machine with no sound, a test) the viewer runs silent.
#include <SDL.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "apps/viewer/voice_mixer.h"
#include "engine/audio/audio_device.h"
#include "engine/math/math.h"

namespace seaside::viewer {

class SoundOutput : public AudioOutput {
public:
    SoundOutput();
    ~SoundOutput() override;
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    bool IsOpen() const { return _device != 0; }
    // Where the listener stands (the camera), for the left/right balance of positioned sounds.
    void SetListener(const Vector3& position, const Vector3& right);
    void Start(const SoundRecord& sound) override;
    // After each game step: levels, loops and stops of the playing sounds follow their sources.
    void Follow();
    int PlayingVoices();

private:
    static void Callback(void* self, Uint8* stream, int length);
    std::shared_ptr<const std::vector<float>> Rendered(const AudioClip& clip);

    SDL_AudioDeviceID _device = 0;
    int _sampleRate = 48000;
    Vector3 _listener{0, 0, 0};
    Vector3 _listenerRight{1, 0, 0};
    std::unordered_map<const AudioClip*, std::shared_ptr<const std::vector<float>>> _clips;
    VoiceMixer _voices;  // touched by the audio thread: only with the device locked
};

}  // namespace seaside::viewer
