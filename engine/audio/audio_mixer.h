#pragma once
// AudioMixer: an asset of mixer groups whose attenuation (decibels) comes from exposed float
// parameters. The game sets "SFX" and "BGM" to 0 dB (full) or -80 dB (silent) from the player's
// switches; every source routed to a group plays at that attenuation. Parameters are clamped to
// -80 … 20 dB. Unknown parameters and groups are logged and ignored.
#include <string>
#include <vector>

#include "engine/core/asset.h"

namespace seaside {

struct AudioMixerGroup {
    SEASIDE_RECORD(AudioMixerGroup)

public:
    std::string Name;             // what a source names in its _mixerGroup
    std::string VolumeParameter;  // exposed parameter that sets this group's attenuation
};

struct AudioMixerParameter {
    SEASIDE_RECORD(AudioMixerParameter)

public:
    std::string Name;
    float Value = 0;  // decibels
};

class AudioMixer : public Asset {
    SEASIDE_TYPE(AudioMixer, Asset)

public:
    static constexpr float MinDecibels = -80;
    static constexpr float MaxDecibels = 20;

    // False (logged) for a parameter that is not exposed.
    bool SetFloat(const std::string& name, float decibels);
    bool GetFloat(const std::string& name, float& decibels) const;
    // The attenuation of a group in decibels: 0 for an empty group name, logged and 0 for an
    // unknown one.
    float GroupDecibels(const std::string& group) const;
    // The same without logging: false (decibels untouched) for an unknown group.
    bool FindGroupDecibels(const std::string& group, float& decibels) const;

    void AddGroup(std::string name, std::string volumeParameter);
    void AddParameter(std::string name, float decibels = 0);
    const std::vector<AudioMixerParameter>& Parameters() const { return _parameters; }

    static float DecibelsToLinear(float decibels);

    void OnLoaded() override;

private:
    const AudioMixerParameter* Find(const std::string& name) const;

    std::vector<AudioMixerGroup> _groups;
    std::vector<AudioMixerParameter> _parameters;
};

}  // namespace seaside
