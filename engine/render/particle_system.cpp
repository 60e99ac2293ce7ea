/*
 * Records when effects were played and keeps the current world's list of systems that may be
 * playing. Play() stamps the start time and lists the system; whether it still plays is worked out
 * from the clock on demand. A finished one-shot therefore stays in Playing() until Prune() runs,
 * while Stop() takes it out at once.
 */
#include "engine/render/particle_system.h"

#include <algorithm>

#include "engine/core/registry.h"
#include "engine/time/time.h"

#include "engine/core/world.h"

namespace seaside {
namespace {

struct PlayingSystemsList {
    LiveList<ParticleSystem> list;
};
LiveList<ParticleSystem>& PlayingSystems() { return World::Current().Value<PlayingSystemsList>().list; }

}  // namespace

void EffectPlayback::Play() {
    _startTime = Time::TimeSinceStart();
    _playing = true;
    ++_playCount;
}

bool EffectPlayback::IsPlaying(float duration, bool loop) const {
    // With a duration of 1 and a start at 10, it plays at 10.9 but no longer at 11. A duration of
    // 0 plays only when looping.
    return _playing && (loop || Elapsed() < duration);
}

float EffectPlayback::Elapsed() const {
    // The count tells "never played" from a start at time 0. Stop() resets neither, so the value
    // keeps growing after it.
    return _playCount == 0 ? 0.0f : static_cast<float>(Time::TimeSinceStart() - _startTime);
}

void ParticleSystem::Play() {
    if (!IsActiveAndEnabled()) return;  // as on the platform: an inactive system does not play
    _playback.Play();
    PlayingSystems().Add(this, _listed);
}

void ParticleSystem::Stop() {
    _playback.Stop();
    PlayingSystems().Remove(_listed);
}

bool ParticleSystem::IsPlaying() const {
    return _playback.IsPlaying(_duration, _loop);
}

const std::vector<ParticleSystem*>& ParticleSystem::Playing() {
    return PlayingSystems().Items();
}

void ParticleSystem::Prune() {
    PlayingSystems().RemoveIf([](const ParticleSystem* s) { return !s->IsPlaying(); });
}

void ParticleSystem::OnEnable() {
    // Relies on the component already counting as active and enabled here, since Play() returns
    // early otherwise.
    if (_playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
}

ParticleSystem::~ParticleSystem() {
    PlayingSystems().Remove(_listed);
}

SEASIDE_REGISTER(ParticleSystem) {
    t.Field("_duration", &ParticleSystem::_duration)
        .Field("_loop", &ParticleSystem::_loop)
        .Field("_playOnAwake", &ParticleSystem::_playOnAwake)
        .Field("_startColor", &ParticleSystem::_startColor)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop);
}

}  // namespace seaside
