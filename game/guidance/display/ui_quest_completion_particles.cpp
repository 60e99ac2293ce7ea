/*
 * Restarts one particle emitter and plays one sound in a single call, leaving out whichever of the
 * two is not set.
 */
#include "game/guidance/display/ui_quest_completion_particles.h"

#include "engine/core/registry.h"

namespace seaside {

void UI_QuestCompletionParticles::Play() {
    if (UIParticleEmitter* particles = _particleSystem.Get()) {
        // Stopped first so that a call during a running burst begins it anew.
        particles->Stop();
        particles->Play();
    }
    if (AudioSource* audio = _audioSource.Get()) audio->Play();
}

SEASIDE_REGISTER(UI_QuestCompletionParticles) {
    t.Field("_particleSystem", &UI_QuestCompletionParticles::_particleSystem)
        .Field("_audioSource", &UI_QuestCompletionParticles::_audioSource)
        .Method("Play", &UI_QuestCompletionParticles::Play);
}

}  // namespace seaside
