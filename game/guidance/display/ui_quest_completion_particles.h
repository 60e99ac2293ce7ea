#pragma once
// UI_QuestCompletionParticles: the burst and sound of a claimed quest. Play restarts the emitter's
// emission and plays the completion sound.
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/ui_particle_emitter.h"

namespace seaside {

class UI_QuestCompletionParticles : public Component {
    SEASIDE_TYPE(UI_QuestCompletionParticles, Component)

public:
    void Play();

private:
    Ref<UIParticleEmitter> _particleSystem;
    Ref<AudioSource> _audioSource;
};

}  // namespace seaside
