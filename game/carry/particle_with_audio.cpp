/*
 * Looks up both references on each Play and skips an empty one without affecting the other; Play
 * is registered so that scene wiring can call it by name.
 */
#include "game/carry/particle_with_audio.h"

#include "engine/core/registry.h"

namespace seaside {

void ParticleWithAudio::Play() {
    if (ParticleSystem* system = _particleSystem.Get()) system->Play();
    if (AudioSource* source = _audioSource.Get()) source->Play();
}

SEASIDE_REGISTER(ParticleWithAudio) {
    t.Field("_particleSystem", &ParticleWithAudio::_particleSystem)
        .Field("_audioSource", &ParticleWithAudio::_audioSource)
        .Method("Play", &ParticleWithAudio::Play);
}

}  // namespace seaside
