/*
 * Checks the playable entries for content validation and registers their fields by name. Each
 * entry goes through all the tests, so one entry can give several errors; the check reports and
 * changes nothing.
 */
#include "game/presentation/playable_pooled_object_database.h"

#include <set>
#include <string>

namespace seaside {

void PlayablePooledObjectDatabase::CheckContent(ContentCheckReport& report) const {
    std::set<std::string> seen;
    for (const PlayablePooledObjectEntry& entry : _entries) {
        // An empty key is not added to the set, so two entries with empty keys are each reported
        // as empty and not as repeated.
        if (entry.Key.empty()) report.Error("a playable entry has an empty Key");
        else if (!seen.insert(entry.Key).second) report.Error("playable id \"" + entry.Key + "\" is used twice");
        if (!entry.Value && entry.Prefab.empty())
            report.Error("playable id \"" + entry.Key + "\" has neither a Value nor a Prefab");
        if (entry.StartSize < 0 || entry.MaxSize < 0)
            report.Error("playable id \"" + entry.Key + "\": StartSize and MaxSize must be 0 or more");
        // With the default MaxSize of 10, a Prewarm of 10 passes and 11 is reported. A negative
        // MaxSize is reported here too, since no Prewarm fits its range.
        if (entry.Prewarm < 0 || entry.Prewarm > entry.MaxSize)
            report.Error("playable id \"" + entry.Key + "\": Prewarm must be 0 … MaxSize (" +
                         std::to_string(entry.MaxSize) + "), found " + std::to_string(entry.Prewarm));
    }
}

SEASIDE_REGISTER(PlayablePooledObjectEntry) {
    t.Field("Key", &PlayablePooledObjectEntry::Key)
        .Field("Value", &PlayablePooledObjectEntry::Value)
        .Field("Prefab", &PlayablePooledObjectEntry::Prefab)
        .Field("StartSize", &PlayablePooledObjectEntry::StartSize)
        .Field("MaxSize", &PlayablePooledObjectEntry::MaxSize)
        .Field("Prewarm", &PlayablePooledObjectEntry::Prewarm);
}

SEASIDE_REGISTER(PlayablePooledObjectDatabase) {
    t.Implements<IContentCheck>().Field("_entries", &PlayablePooledObjectDatabase::_entries);
}

}  // namespace seaside
