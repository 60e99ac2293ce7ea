/*
 * Turns a source's current settings into a SoundRecord for each start and hands it to the current
 * AudioDevice. Play and PlayOneShot both go through Start, but just Play sets _startTime and
 * _playing, so a one-shot leaves IsPlaying unchanged. No per-frame step ends a clip: IsPlaying
 * compares game time with the stored start.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_device.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/time/time.h"

namespace seaside {

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) return;
    if (!_clip) {
        Log::Warning("AudioSource: no clip to play", this);
        return;
    }
    // A source that is already playing gets a new record and a new start time, so its clip counts
    // from zero again.
    Start(_clip.Get(), _volume, false);
    _startTime = Time::TimeSinceStart();
    _playing = true;
}

void AudioSource::PlayOneShot(const AudioClip* clip, float volumeScale) {
    if (!IsActiveAndEnabled()) return;
    if (!clip) {
        Log::Warning("AudioSource: PlayOneShot was called without a clip", this);
        return;
    }
    Start(clip, _volume * std::clamp(volumeScale, 0.0f, 1.0f), true);
}

void AudioSource::Start(const AudioClip* clip, float volume, bool oneShot) {
    SoundRecord sound;
    sound.time = Time::TimeSinceStart();
    sound.clip = clip;
    sound.volume = volume;
    sound.pitch = _pitch;
    sound.position = GetTransform().Position();
    sound.spatial = _spatialBlend > 0;
    sound.oneShot = oneShot;
    // Frozen into the record at the start; CurrentGroupDecibels gives the level a later change
    // leads to.
    sound.groupDecibels = _mixer ? _mixer->GroupDecibels(_mixerGroup) : 0;
    // One-shots ignore _loop, since the source keeps no state by which it could end them.
    sound.loop = !oneShot && _loop;
    sound.source = this;
    AudioDevice::Current().Start(sound);
}

void AudioSource::Stop() {
    _playing = false;
}

bool AudioSource::IsPlaying() const {
    if (!_playing || !_clip) return false;
    if (_loop) return true;
    // The sign of the pitch does not affect duration: a 3 s clip at pitch -1.5 counts as playing
    // for 3 / 1.5 = 2 s.
    const float pitch = std::abs(_pitch);
    if (pitch <= 0) return true;  // a paused playhead never ends
    return Time::TimeSinceStart() - _startTime < _clip->Length() / pitch;
}

float AudioSource::CurrentGroupDecibels() const {
    float decibels = 0;
    // An unknown group leaves decibels untouched, so the 0 set above stands.
    if (_mixer) _mixer->FindGroupDecibels(_mixerGroup, decibels);
    return decibels;
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::SetPitch(float pitch) {
    _pitch = std::clamp(pitch, -3.0f, 3.0f);
}

void AudioSource::SetSpatialBlend(float blend) {
    _spatialBlend = std::clamp(blend, 0.0f, 1.0f);
}

void AudioSource::SetMixerGroup(AudioMixer* mixer, std::string group) {
    _mixer = mixer;
    _mixerGroup = std::move(group);
}

void AudioSource::OnEnable() {
    // Runs on each enable, so switching the object off and on restarts the clip.
    if (_playOnAwake) Play();
}

SEASIDE_REGISTER(AudioSource) {
    t.Field("_clip", &AudioSource::_clip)
        .Field("_volume", &AudioSource::_volume)
        .Field("_pitch", &AudioSource::_pitch)
        .Field("_loop", &AudioSource::_loop)
        .Field("_playOnAwake", &AudioSource::_playOnAwake)
        .Field("_spatialBlend", &AudioSource::_spatialBlend)
        .Field("_mixer", &AudioSource::_mixer)
        .Field("_mixerGroup", &AudioSource::_mixerGroup)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
}

}  // namespace seaside
