#pragma once
// PlayLog: every sound started, every haptic pattern requested and every pooled effect played, in
// the order they happened, with the game time. Tests read it; the headless report prints Summary()
// and counts through the Counts functions. Records are appended into reserved storage and effect
// ids are kept once each, so logging allocates nothing until the reservation is outgrown.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/haptic_pattern.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"

namespace seaside {

class AudioClip;
class AudioSource;

struct SoundRecord {
    double time = 0;                   // game seconds
    const AudioClip* clip = nullptr;   // assets live as long as the app
    float volume = 0;                  // the source's volume times the one-shot's scale, 0 … 1
    float pitch = 1;
    Vector3 position{0, 0, 0};         // where it plays (the source's world position)
    bool spatial = false;              // positioned in the world, or flat
    bool oneShot = false;              // overlaps what the source plays
    float groupDecibels = 0;           // the mixer group's attenuation when it started
    bool loop = false;                 // the source's own clip, set to loop
    Ref<AudioSource> source;           // who played it: an output follows its level, Stop() and end
    float Audible() const;             // volume after the mixer: 0 when the group is at -80 dB
};

struct HapticRecord {
    double time = 0;
    HapticPattern pattern = HapticPattern::Selection;
    bool felt = false;  // the device had haptics switched on
};

// A pooled effect played by id (a burst of particles, a floating text, a sound object).
struct EffectRecord {
    double time = 0;
    std::size_t id = 0;  // index into PlayLog::EffectIds()
    Vector3 position{0, 0, 0};
};

// How often each name occurs, in the order first seen.
using PlayCounts = std::vector<std::pair<std::string, int>>;

class PlayLog {
public:
    PlayLog();
    void Add(const SoundRecord& sound) { _sounds.push_back(sound); }
    void Add(const HapticRecord& haptic) { _haptics.push_back(haptic); }
    void AddEffect(std::string_view id, double time, const Vector3& position);
    const std::vector<SoundRecord>& Sounds() const { return _sounds; }
    const std::vector<HapticRecord>& Haptics() const { return _haptics; }
    const std::vector<EffectRecord>& Effects() const { return _effects; }
    const std::string& EffectId(const EffectRecord& effect) const { return _effectIds[effect.id]; }
    void Clear();

    // Sounds by clip name (the clip's content path, or its object's name for clips made in code),
    // effects by id, haptics by pattern name ("SoftImpact"), felt or not.
    PlayCounts SoundCounts() const;
    PlayCounts EffectCounts() const;
    PlayCounts HapticCounts() const;

    // "sounds: 12 (3 silent); haptics: 4 (1 not felt)", then one line per clip in the order first
    // heard: "  <clip>: <count>".
    std::string Summary() const;

private:
    std::vector<SoundRecord> _sounds;
    std::vector<HapticRecord> _haptics;
    std::vector<EffectRecord> _effects;
    std::vector<std::string> _effectIds;  // kept across Clear, so records never hold a dangling name
};

}  // namespace seaside
