#pragma once
// ParticleSystem: a burst or a stream of particles at its object, described by the state a viewer
// needs to draw it (where, how long it has played, how long it lasts, whether it loops). Nothing is
// simulated here: a system only records when it was played, so an idle or stopped one costs nothing
// per frame and a playing one costs one draw record in the render phase.
//
// Play() (re)starts it from the beginning; a system without _loop stops by itself after _duration
// seconds of game time. Deactivating the object or disabling the component stops it.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/live_list.h"
#include "engine/math/math.h"

namespace seaside {

// Shared by the world and the UI emitters: one play of a timed effect.
class EffectPlayback {
public:
    void Play();
    void Stop() { _playing = false; }
    // Played, not stopped, and (when not looping) still within its duration.
    bool IsPlaying(float duration, bool loop) const;
    float Elapsed() const;  // game seconds since the last Play(), 0 before any
    std::uint32_t PlayCount() const { return _playCount; }

private:
    double _startTime = 0;
    std::uint32_t _playCount = 0;
    bool _playing = false;
};

class ParticleSystem : public Component {
    SEASIDE_TYPE(ParticleSystem, Component)

public:
    void Play();
    void Stop();
    bool IsPlaying() const;
    float Duration() const { return _duration; }  // seconds, at least 0
    void SetDuration(float seconds) { _duration = seconds < 0 ? 0 : seconds; }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    float Elapsed() const { return _playback.Elapsed(); }
    std::uint32_t PlayCount() const { return _playback.PlayCount(); }
    const Color& StartColor() const { return _startColor; }

    // The systems that may be playing, in the order they were played; finished ones are dropped by
    // the render phase (Prune), so the list follows what plays, not what exists.
    static const std::vector<ParticleSystem*>& Playing();
    static void Prune();

    void OnEnable() override;
    void OnDisable() override;
    ~ParticleSystem() override;

private:
    LiveListPlace _listed;  // its place in the list of playing systems
    float _duration = 1;
    bool _loop = false;
    bool _playOnAwake = false;
    Color _startColor;
    EffectPlayback _playback;
};

}  // namespace seaside
