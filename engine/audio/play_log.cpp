/*
 * Appends sounds, haptics and effects to three separate lists and derives tallies and a text
 * summary from them. An effect record holds an index into a shared id table, which the tallies
 * resolve back to a name. Nothing is counted while logging: each tally walks its whole list when
 * called, so it covers what was added since the last Clear.
 */
#include "engine/audio/play_log.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"

namespace seaside {

const char* HapticPatternName(HapticPattern pattern) {
    static constexpr const char* names[] = {"Selection",   "Success",      "Warning",
                                            "Failure",     "LightImpact",  "MediumImpact",
                                            "HeavyImpact", "RigidImpact",  "SoftImpact"};
    // The code doubles as the table index, so the names must stay in the enum's numeric order: 8
    // gives "SoftImpact", 9 or more gives "Unknown".
    const auto index = static_cast<std::size_t>(pattern);
    return index < std::size(names) ? names[index] : "Unknown";
}

float SoundRecord::Audible() const {
    return volume * AudioMixer::DecibelsToLinear(groupDecibels);
}

PlayLog::PlayLog() {
    _sounds.reserve(1024);
    _haptics.reserve(256);
    _effects.reserve(1024);
}

void PlayLog::Clear() {
    // The effect id table is left alone, so an id seen again after a clear gets its former index.
    _sounds.clear();
    _haptics.clear();
    _effects.clear();
}

void PlayLog::AddEffect(std::string_view id, double time, const Vector3& position) {
    auto known = std::find(_effectIds.begin(), _effectIds.end(), id);
    // Growing the table can invalidate iterators, so the one emplace returns replaces the old one
    // before the index is computed from it. The third distinct id gets index 2.
    if (known == _effectIds.end()) known = _effectIds.emplace(_effectIds.end(), id);
    _effects.push_back({time, static_cast<std::size_t>(known - _effectIds.begin()), position});
}

namespace {

void Count(PlayCounts& counts, const std::string& name) {
    // A linear search over a vector keeps the names in first-seen order, which a sorted map would
    // lose.
    auto it = std::find_if(counts.begin(), counts.end(), [&](const auto& p) { return p.first == name; });
    if (it == counts.end()) counts.emplace_back(name, 1);
    else ++it->second;
}

}  // namespace

PlayCounts PlayLog::SoundCounts() const {
    PlayCounts counts;
    for (const SoundRecord& s : _sounds) Count(counts, s.clip ? s.clip->DisplayName() : "(none)");
    return counts;
}

PlayCounts PlayLog::EffectCounts() const {
    PlayCounts counts;
    for (const EffectRecord& e : _effects) Count(counts, EffectId(e));
    return counts;
}

PlayCounts PlayLog::HapticCounts() const {
    PlayCounts counts;
    for (const HapticRecord& h : _haptics) Count(counts, HapticPatternName(h.pattern));
    return counts;
}

std::string PlayLog::Summary() const {
    std::size_t silent = 0;
    for (const SoundRecord& s : _sounds) silent += s.Audible() <= 0 ? 1 : 0;
    const PlayCounts perClip = SoundCounts();
    std::size_t notFelt = 0;
    for (const HapticRecord& h : _haptics) notFelt += h.felt ? 0 : 1;
    std::string text = fmt::format("sounds: {0} ({1} silent); haptics: {2} ({3} not felt)\n", _sounds.size(),
                                   silent, _haptics.size(), notFelt);
    for (const auto& [name, count] : perClip) text += fmt::format("  {0}: {1}\n", name, count);
    return text;
}

}  // namespace seaside
