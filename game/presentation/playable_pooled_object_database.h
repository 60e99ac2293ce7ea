#pragma once
// PlayablePooledObjectDatabase: every playable id with the template its pool copies (an object of
// a scene or code as Value, or a prefab file as Prefab, "prefabs/effects/puff.json"), the storage
// the pool reserves (StartSize: nothing is made in advance), the copies made idle in advance
// (Prewarm) and the most idle objects it keeps (MaxSize). Content validation reports empty and repeated ids, missing templates and bad sizes.
#include <string>
#include <vector>

#include "engine/content/content_check.h"
#include "engine/core/asset.h"
#include "engine/core/ref.h"
#include "game/presentation/playable_pooled_object.h"

namespace seaside {

struct PlayablePooledObjectEntry {
    SEASIDE_RECORD(PlayablePooledObjectEntry)

public:
    std::string Key;
    Ref<PlayablePooledObject> Value;
    int StartSize = 0;
    int MaxSize = 10;
    std::string Prefab;  // used when Value is none: its root carries the playable component
    int Prewarm = 0;     // copies made idle with the pool (at most MaxSize): the level's peak
};

class PlayablePooledObjectDatabase : public Asset, public IContentCheck {
    SEASIDE_TYPE(PlayablePooledObjectDatabase, Asset)

public:
    const std::vector<PlayablePooledObjectEntry>& Entries() const { return _entries; }
    void SetEntries(std::vector<PlayablePooledObjectEntry> entries) { _entries = std::move(entries); }

    void CheckContent(ContentCheckReport& report) const override;

private:
    std::vector<PlayablePooledObjectEntry> _entries;
};

}  // namespace seaside
