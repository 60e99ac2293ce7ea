#pragma once
// AudioClipDatabase: every short sound of the game by id, with its default volume and pitch, whether
// it plays in the world or flat, and the haptic pulse that goes with it. Content validation reports
// empty and repeated ids.
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/content/content_check.h"
#include "engine/core/ref.h"
#include "game/presentation/haptics_manager.h"

namespace seaside {

struct AudioClipEntry {
    SEASIDE_RECORD(AudioClipEntry)

public:
    std::string Key;
    Ref<AudioClip> Clip;
    float DefaultVolume = 1;  // 0 … 1
    float DefaultPitch = 1;   // -3 … 3
    bool IsSpatial = false;
    HapticsManager::HapticType HapticType = HapticsManager::HapticType::None;
};

class AudioClipDatabase : public Asset, public IContentCheck {
    SEASIDE_TYPE(AudioClipDatabase, Asset)

public:
    const std::vector<AudioClipEntry>& Entries() const { return _entries; }
    void SetEntries(std::vector<AudioClipEntry> entries) { _entries = std::move(entries); }

    void CheckContent(ContentCheckReport& report) const override;

private:
    std::vector<AudioClipEntry> _entries;
};

}  // namespace seaside
