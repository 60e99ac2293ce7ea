/*
 * Keeps a decibel value for each named parameter and finds a group's level through the parameter
 * that the group names. Values are clamped to the mixer's range when set, added or loaded, so
 * readers can use them as they are.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace seaside {

const AudioMixerParameter* AudioMixer::Find(const std::string& name) const {
    for (const AudioMixerParameter& p : _parameters)
        if (p.Name == name) return &p;
    return nullptr;
}

bool AudioMixer::SetFloat(const std::string& name, float decibels) {
    // The cast is sound because this method is not const, so the found element is modifiable.
    auto* parameter = const_cast<AudioMixerParameter*>(Find(name));
    if (!parameter) {
        Log::Error("AudioMixer: no exposed parameter named \"" + name + "\"", this);
        return false;
    }
    parameter->Value = std::clamp(decibels, MinDecibels, MaxDecibels);
    return true;
}

// On an unknown name the output argument keeps its old value, and unlike SetFloat nothing is
// logged.
bool AudioMixer::GetFloat(const std::string& name, float& decibels) const {
    const AudioMixerParameter* parameter = Find(name);
    if (!parameter) return false;
    decibels = parameter->Value;
    return true;
}

float AudioMixer::GroupDecibels(const std::string& group) const {
    float decibels = 0;
    // An empty group name means no group and gives 0 dB without an error.
    if (group.empty() || FindGroupDecibels(group, decibels)) return decibels;
    Log::Error("AudioMixer: no group named \"" + group + "\"", this);
    return 0;
}

bool AudioMixer::FindGroupDecibels(const std::string& group, float& decibels) const {
    if (group.empty()) {
        decibels = 0;
        return true;
    }
    for (const AudioMixerGroup& g : _groups) {
        if (g.Name != group) continue;
        const AudioMixerParameter* parameter = Find(g.VolumeParameter);
        // A group whose parameter does not exist still counts as found, at 0 dB.
        decibels = parameter ? parameter->Value : 0;
        return true;
    }
    return false;
}

void AudioMixer::AddGroup(std::string name, std::string volumeParameter) {
    _groups.push_back({std::move(name), std::move(volumeParameter)});
}

void AudioMixer::AddParameter(std::string name, float decibels) {
    _parameters.push_back({std::move(name), std::clamp(decibels, MinDecibels, MaxDecibels)});
}

// The floor maps to exact silence, where the formula would leave a small positive gain. Above it,
// 0 dB gives 1 and 20 dB gives 10.
float AudioMixer::DecibelsToLinear(float decibels) {
    return decibels <= MinDecibels ? 0.0f : std::pow(10.0f, decibels / 20.0f);
}

// Loaded values have not passed through SetFloat or AddParameter, so the range is enforced here.
void AudioMixer::OnLoaded() {
    for (AudioMixerParameter& p : _parameters) p.Value = std::clamp(p.Value, MinDecibels, MaxDecibels);
}

SEASIDE_REGISTER(AudioMixerGroup) {
    t.Field("Name", &AudioMixerGroup::Name).Field("VolumeParameter", &AudioMixerGroup::VolumeParameter);
}

SEASIDE_REGISTER(AudioMixerParameter) {
    t.Field("Name", &AudioMixerParameter::Name).Field("Value", &AudioMixerParameter::Value);
}

SEASIDE_REGISTER(AudioMixer) {
    t.Field("_groups", &AudioMixer::_groups).Field("_parameters", &AudioMixer::_parameters);
}

}  // namespace seaside
