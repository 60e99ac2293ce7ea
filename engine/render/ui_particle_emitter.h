#pragma once
// UIParticleEmitter: particles drawn on a canvas, inside the emitter's UI rectangle (a burst of
// coins on a button). Same playback as ParticleSystem: Play() restarts it, a non-looping emitter
// stops by itself after _duration seconds of game time, disabling it stops it. The render phase
// lists a playing emitter with its screen rectangle while it walks its canvas; an emitter that is
// not playing adds nothing.
#include "engine/core/component.h"
#include "engine/render/particle_system.h"

namespace seaside {

class UIParticleEmitter : public Component {
    SEASIDE_TYPE(UIParticleEmitter, Component)

public:
    void Play();
    void Stop() { _playback.Stop(); }
    bool IsPlaying() const { return _playback.IsPlaying(_duration, _loop); }
    float Duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds < 0 ? 0 : seconds; }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    float Elapsed() const { return _playback.Elapsed(); }
    std::uint32_t PlayCount() const { return _playback.PlayCount(); }
    const Color& StartColor() const { return _startColor; }

    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    float _duration = 1;
    bool _loop = false;
    bool _playOnAwake = false;
    Color _startColor;
    EffectPlayback _playback;
};

}  // namespace seaside
