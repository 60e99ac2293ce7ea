/*
 * Keeps the started sounds and requested haptics in two append-only lists until Clear, and
 * condenses them into a text report. Summary works from the raw records on each call, so it holds
 * no counters that could drift from the lists.
 */
#include "engine/audio/play_log.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"

namespace seaside {

const char* HapticPatternName(HapticPattern pattern) {
    // Indexed by the enum's numeric value, so the order must match HapticPattern; a value past the
    // end gives "Unknown".
    static constexpr const char* names[] = {"Selection",   "Success",      "Warning",
                                            "Failure",     "LightImpact",  "MediumImpact",
                                            "HeavyImpact", "RigidImpact",  "SoftImpact"};
    const auto index = static_cast<std::size_t>(pattern);
    return index < std::size(names) ? names[index] : "Unknown";
}

float SoundRecord::Audible() const {
    return volume * AudioMixer::DecibelsToLinear(groupDecibels);
}

PlayLog::PlayLog() {
    _sounds.reserve(1024);
    _haptics.reserve(256);
}

// Clearing a vector keeps its capacity, so the reserved storage serves the next records too.
void PlayLog::Clear() {
    _sounds.clear();
    _haptics.clear();
}

std::string PlayLog::Summary() const {
    std::size_t silent = 0;
    // A list searched linearly keeps the clips in first-heard order, which a sorted map would
    // lose.
    std::vector<std::pair<std::string, int>> perClip;
    for (const SoundRecord& s : _sounds) {
        // Counts a sound with volume 0 as silent too, even if its group is at full level.
        if (s.Audible() <= 0) ++silent;
        const std::string name = s.clip ? s.clip->DisplayName() : "(none)";
        auto it = std::find_if(perClip.begin(), perClip.end(), [&](const auto& p) { return p.first == name; });
        if (it == perClip.end()) perClip.emplace_back(name, 1);
        else ++it->second;
    }
    std::size_t notFelt = 0;
    for (const HapticRecord& h : _haptics) notFelt += h.felt ? 0 : 1;
    std::string text = fmt::format("sounds: {0} ({1} silent); haptics: {2} ({3} not felt)\n", _sounds.size(),
                                   silent, _haptics.size(), notFelt);
    for (const auto& [name, count] : perClip) text += fmt::format("  {0}: {1}\n", name, count);
    return text;
}

}  // namespace seaside
