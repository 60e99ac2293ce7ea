#pragma once
// AudioSource: plays clips from its object's position. Play() starts the source's own clip (from
// the beginning, replacing what it played); PlayOneShot() starts a clip that overlaps whatever the
// source is playing and cannot be stopped on its own. Volume (0 … 1) and pitch (-3 … 3) are read
// when a sound starts and stay on the source until changed. A source routed to a mixer group plays
// at that group's attenuation. Every start goes to the run's AudioDevice (logged; heard only when
// an output is installed). Costs nothing per frame: whether it plays is computed from its start.
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace seaside {

class AudioSource : public Component {
    SEASIDE_TYPE(AudioSource, Component)

public:
    void Play();
    void PlayOneShot(const AudioClip* clip, float volumeScale = 1);
    void Stop();
    // The source's own clip is playing: looping, or started less than its length (at its pitch) ago.
    bool IsPlaying() const;

    AudioClip* Clip() const { return _clip.Get(); }
    void SetClip(AudioClip* clip) { _clip = clip; }
    float Volume() const { return _volume; }
    void SetVolume(float volume);  // clamped to 0 … 1
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);  // clamped to -3 … 3
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    // 0: flat (interface sounds), 1: positioned in the world.
    float SpatialBlend() const { return _spatialBlend; }
    void SetSpatialBlend(float blend);
    AudioMixer* Mixer() const { return _mixer.Get(); }
    const std::string& MixerGroup() const { return _mixerGroup; }
    void SetMixerGroup(AudioMixer* mixer, std::string group);
    // The attenuation its mixer group has now (0 dB without a mixer or for an unknown group, unlogged):
    // what an output applies to a sound that is still playing when a switch or level changes.
    float CurrentGroupDecibels() const;

    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    void Start(const AudioClip* clip, float volume, bool oneShot);

    Ref<AudioClip> _clip;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    bool _playOnAwake = false;
    float _spatialBlend = 0;
    Ref<AudioMixer> _mixer;
    std::string _mixerGroup;
    double _startTime = 0;
    bool _playing = false;
};

}  // namespace seaside
