/*
 * Starts an emitter's playback on request or on enable. Unlike ParticleSystem it joins no list:
 * its playing state is held in _playback alone.
 */
#include "engine/render/ui_particle_emitter.h"

#include "engine/core/registry.h"

namespace seaside {

void UIParticleEmitter::Play() {
    // Without this, playing a disabled emitter would make IsPlaying() true after OnDisable had
    // already stopped it.
    if (!IsActiveAndEnabled()) return;
    _playback.Play();
}

void UIParticleEmitter::OnEnable() {
    if (_playOnAwake) Play();
}

SEASIDE_REGISTER(UIParticleEmitter) {
    t.Field("_duration", &UIParticleEmitter::_duration)
        .Field("_loop", &UIParticleEmitter::_loop)
        .Field("_playOnAwake", &UIParticleEmitter::_playOnAwake)
        .Field("_startColor", &UIParticleEmitter::_startColor)
        .Method("Play", &UIParticleEmitter::Play)
        .Method("Stop", &UIParticleEmitter::Stop);
}

}  // namespace seaside
