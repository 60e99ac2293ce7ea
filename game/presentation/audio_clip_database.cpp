/*
 * Checks the list of sound entries for content mistakes and registers the fields of the entry and
 * of the database by name. The check reports each problem and carries on, so one pass covers the
 * whole list.
 */
#include "game/presentation/audio_clip_database.h"

#include <set>

namespace seaside {

void AudioClipDatabase::CheckContent(ContentCheckReport& report) const {
    std::set<std::string> seen;
    for (const AudioClipEntry& entry : _entries) {
        // An empty key never enters `seen`, so several of them are each reported as empty, not as
        // repeats. A key used three times gives two errors, one per repeat.
        if (entry.Key.empty()) report.Error("an audio entry has an empty Key");
        else if (!seen.insert(entry.Key).second) report.Error("audio id \"" + entry.Key + "\" is used twice");
        if (!entry.Clip) report.Error("audio id \"" + entry.Key + "\" has no Clip");
    }
}

SEASIDE_REGISTER(AudioClipEntry) {
    t.Field("Key", &AudioClipEntry::Key)
        .Field("Clip", &AudioClipEntry::Clip)
        .Field("DefaultVolume", &AudioClipEntry::DefaultVolume)
        .Field("DefaultPitch", &AudioClipEntry::DefaultPitch)
        .Field("IsSpatial", &AudioClipEntry::IsSpatial)
        .Field("HapticType", &AudioClipEntry::HapticType);
}

SEASIDE_REGISTER(AudioClipDatabase) {
    t.Implements<IContentCheck>().Field("_entries", &AudioClipDatabase::_entries);
}

}  // namespace seaside
