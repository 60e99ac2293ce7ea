#pragma once
// IQuestSaveHandler: where the running quest keeps its own record (the quest system, under
// "currentQuestSaveData"). Records convert through the save store's JSON mapping
// (SEASIDE_JSON_RECORD), so any record type a quest kind saves works without a change here.
#include <optional>

#include "engine/io/json.h"

namespace seaside {

class IQuestSaveHandler {
public:
    virtual ~IQuestSaveHandler() = default;

    // The saved record, or none when nothing is saved.
    virtual std::optional<Json> TryLoadJson() = 0;
    // Marks the save dirty and puts the record.
    virtual void SaveJson(Json record) = 0;

    // False with a default record when nothing (readable) is saved.
    template <class S>
    bool TryLoadData(S& record) {
        record = S{};
        const std::optional<Json> saved = TryLoadJson();
        if (!saved || saved->is_null()) return false;
        std::optional<S> read = FromJson<S>(*saved, "quest record");
        if (!read) return false;
        record = std::move(*read);
        return true;
    }
    template <class S>
    void SaveData(const S& record) {
        SaveJson(ToJson(record));
    }
};

}  // namespace seaside
