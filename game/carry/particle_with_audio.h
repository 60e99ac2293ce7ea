#pragma once
// ParticleWithAudio: a burst with its sound, played together from scene wiring (a pile's landing).
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/particle_system.h"

namespace seaside {

class ParticleWithAudio : public Component {
    SEASIDE_TYPE(ParticleWithAudio, Component)

public:
    // Plays the particle system, then the audio source; either may be absent.
    void Play();

    void SetParticleSystem(ParticleSystem* system) { _particleSystem = system; }
    void SetAudioSource(AudioSource* source) { _audioSource = source; }

private:
    Ref<ParticleSystem> _particleSystem;
    Ref<AudioSource> _audioSource;
};

}  // namespace seaside
