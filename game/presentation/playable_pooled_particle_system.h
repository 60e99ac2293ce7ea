#pragma once
// PlayablePooledParticleSystem: a pooled burst of particles; Play() plays them.
// PlayablePooledParticleWithAudio: the same, then the sound of _playableAudioId at its own position
// (an empty id plays no sound).
#include <string>

#include "engine/core/ref.h"
#include "engine/render/particle_system.h"
#include "game/presentation/feedback_source.h"
#include "game/presentation/playable_pooled_object.h"

namespace seaside {

class PlayablePooledParticleSystem : public PlayablePooledObject {
    SEASIDE_TYPE(PlayablePooledParticleSystem, PlayablePooledObject)

public:
    void Play() override;
    ParticleSystem* Particles() const { return particles.Get(); }
    void SetParticles(ParticleSystem* system) { particles = system; }

protected:
    Ref<ParticleSystem> particles;
};

class PlayablePooledParticleWithAudio : public PlayablePooledParticleSystem, public IFeedbackSource {
    SEASIDE_TYPE(PlayablePooledParticleWithAudio, PlayablePooledParticleSystem)

public:
    void Play() override;
    void SetAudioId(std::string id) { _playableAudioId = std::move(id); }
    void DescribeFeedback(FeedbackUse& use) const override { use.Sound(_playableAudioId); }

private:
    std::string _playableAudioId;
};

}  // namespace seaside
