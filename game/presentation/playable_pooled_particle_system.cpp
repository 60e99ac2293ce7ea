/*
 * Starts a pooled particle system and, in the derived kind, a sound at the object's position. The
 * derived Play calls the base one, which writes the log entry, so it does not log again itself.
 */
#include "game/presentation/playable_pooled_particle_system.h"

#include "engine/core/transform.h"
#include "game/framework/velto_logger.h"
#include "game/presentation/audio_manager.h"

namespace seaside {

void PlayablePooledParticleSystem::Play() {
    LogPlayed();
    if (!particles) {
        VeltoLogger::Error("Playable particles have no particle system", this);
        return;
    }
    particles->Play();
}

void PlayablePooledParticleWithAudio::Play() {
    PlayablePooledParticleSystem::Play();
    // The sound is played even when the base Play stopped at a missing particle system.
    if (!_playableAudioId.empty()) AudioManager::PlayAtPosition(_playableAudioId, GetTransform().Position());
}

SEASIDE_REGISTER(PlayablePooledParticleSystem) {
    t.Field("particles", &PlayablePooledParticleSystem::particles);
}

SEASIDE_REGISTER(PlayablePooledParticleWithAudio) {
    t.Field("_playableAudioId", &PlayablePooledParticleWithAudio::_playableAudioId);
}

}  // namespace seaside
