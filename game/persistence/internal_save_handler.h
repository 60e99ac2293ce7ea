#pragma once
// InternalSaveHandler: the save store. The whole saved state of the game is one JSON document,
// read from the file "SaveData" in the data directory when the handler is created, changed by key
// through Upload and Delete, and written back whole by SaveToStorage (now, on the calling thread)
// or SaveToStorageAsync (serialised now, written by the background writer).
//
// File layout: one JSON object, two spaces per level, ": " after each key, LF line ends, top-level
// keys in the order they were first put (a key put again keeps its place). Every write replaces
// the file atomically, so a crash leaves the old or the new content.
//
// The data-layout version code is kept twice: in the save's own member "dataLayoutVersion" and in
// the preference store under "f_dbVersionCode". The save's own code decides, the preferences' when
// the save has none (older saves); when it differs from this build's `_dbVersionCode`, the old file
// is moved aside to "SaveData.old-layout-<n>" before loading. A save that neither names (its
// preferences missing, damaged or unreadable) is read as this build's. A file that exists but is
// not a JSON object (or nests deeper than JsonMaxDepth) is moved to "SaveData.damaged-<n>"; a file
// whose records have members that do not read as saved is copied there, once per load. Nothing is
// ever overwritten: the game starts from what could be read. A file that cannot be read at all
// (no permission, a folder in its place) is left alone, and nothing is written for the whole run
// (ReadFailure() says why).
//
// A record put under a key that is held already is written into the held JSON value in place
// (json_in_place.h), so putting back a record of the same shape allocates nothing. Writes keep the
// text of each top-level member, in a string kept for it, and serialise again only the members put
// with a different value since, so an autosave's cost on the main thread follows what changed; the
// whole text is joined by the background writer. The bytes are those of ToIndentedText(Root()).
//
// Game code reaches the store through SaveManager; everything here runs on the main thread.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/io/background_write.h"
#include "engine/io/json.h"
#include "game/framework/singleton.h"
#include "game/framework/velto_logger.h"

namespace seaside {

namespace save_value {
// "None" values: an empty optional or a null pointer. Upload refuses them.
template <class T>
struct Nullable : std::false_type {};
template <class T>
struct Nullable<std::optional<T>> : std::true_type {};
template <class T>
struct Nullable<T*> : std::true_type {};
template <class T>
struct Nullable<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct Nullable<std::unique_ptr<T>> : std::true_type {};

template <class T>
bool IsNone(const T& value) {
    if constexpr (Nullable<T>::value) {
        return !value;
    } else {
        return false;
    }
}

// The value behind an optional or a pointer, or the value itself.
template <class T>
const auto& Unwrap(const T& value) {
    if constexpr (Nullable<T>::value) {
        return *value;
    } else {
        return value;
    }
}
}  // namespace save_value

class InternalSaveHandler : public Singleton<InternalSaveHandler> {
    SEASIDE_TYPE(InternalSaveHandler, Singleton<InternalSaveHandler>)

public:
    static constexpr const char* DB_VERSION_CODE_KEY = "f_dbVersionCode";
    // The save's own member naming the data layout it was written under.
    static constexpr const char* LayoutVersionKey = "dataLayoutVersion";
    static constexpr const char* SaveFileName = "SaveData";
    // Suffix of a damaged save file that was moved aside: "SaveData.damaged-1", "-2", ...
    static constexpr const char* DamagedSuffix = ".damaged-";
    static constexpr const char* DamagedLabel = "damaged";
    // Label of a file of another data layout that was moved aside: "SaveData.old-layout-1", ...
    static constexpr const char* OldLayoutLabel = "old-layout";

    int CreationOrder() const override;
    void Awake() override;

    // Puts a snapshot of the record under `key` (a key put again keeps its place). A none record
    // (empty optional, null pointer, nullptr) is refused with a logged error. A key held already is
    // written in place, and its text is made again only when that changed it.
    template <class T>
    static void Upload(const std::string& key, const T& saveObject);
    static void Upload(const std::string& key, std::nullptr_t);
    // A JSON value is moved in as it is (never copied: a copy recurses once per level of nesting).
    static void Upload(const std::string& key, Json&& value) { Put(key, std::move(value)); }

    // A new value converted from the member `key`; the default when the member is absent, holds
    // null (none for optionals) or does not convert (logged).
    template <class T>
    static T Download(const std::string& key);
    // Like Download, and true only when a value (not none) was read.
    template <class T>
    static bool TryDownload(const std::string& key, T& savedObject);
    static void Delete(const std::string& key);
    static bool HasKey(const std::string& key);

    // Writes the document now; true on success (failures are logged).
    static bool SaveToStorage();
    // Serialises the document now and writes the text in the background. The returned write stays
    // valid for the whole run; IsDone() tells when the file is written, Succeeded() how it went.
    static const BackgroundWrite& SaveToStorageAsync();
    // Deletes the save file; the document in memory stays as it is.
    static void ClearSaveData();
    // Blocks until a background write in flight has finished (a reload that must read it back).
    static void WaitForBackgroundWrite();

    static const Json& Root() { return State().root; }
    static const std::string& SaveDataPath() { return State().saveDataPath; }
    // Why the save file could not be read at creation (then nothing is written); none when it was
    // read or did not exist.
    static const std::optional<std::string>& ReadFailure() { return State().readFailure; }
    // Why the last write on the calling thread (SaveToStorage) failed; none after a success.
    static const std::optional<std::string>& LastWriteFailure() { return State().lastWriteFailure; }

private:
    static std::optional<std::string> SavedDbVersionCode();
    static void SetSavedDbVersionCode(const std::string& code);
    static std::optional<std::string> SavedLayoutOf(const JsonParseResult* parsed, bool& unreadable);
    static bool ReadSaveFile(std::optional<std::string>& text);
    void SetOldLayoutAside(const std::string& text, const std::string& layout) const;
    static void LoadDocument(std::string text, JsonParseResult parsed);
    static std::optional<std::string> SetAside(const char* label, const std::string& text, bool move);
    static void KeepCopyOfUnreadableValues();
    static bool EnsureSaveDirectory();
    static void PutLayoutVersion();
    static const BackgroundWrite::TextPieces& DocumentPieces();
    static void Put(const std::string& key, Json value);
    static const Json* Find(const std::string& key);
    static Json* FindHeld(const std::string& key);
    // The member `key` was written in place: its text is made again at the next write.
    static void MarkChanged(const std::string& key);
    static void ReplaceDocument(Json document);
    static void RebuildIndex();
    static std::string Describe(const std::string& key);

    std::string _dbVersionCode;

    // What the handler keeps of its world's save file: one per world, so a new world reads its file
    // afresh and two worlds never share a document.
    struct Store {
        std::string saveDataPath;
        Json root = Json::object();
        // Position of each top-level key among the members of root: the document's own lookup is a
        // linear search, which would make putting back a few hundred records quadratic.
        std::unordered_map<std::string, std::size_t> index;
        bool directoryReady = false;
        BackgroundWrite backgroundWrite;
        // What is kept per member of root (same positions), so that an unchanged member costs little.
        struct MemberCache {
            // Its serialised lines; redone when not current, into the same string once no write holds it.
            std::shared_ptr<std::string> text;
            bool textCurrent = false;
        };
        std::vector<MemberCache> members;
        BackgroundWrite::TextPieces pieces;  // the last write's pieces, its storage kept
        // The file as it was read, until a copy of it is kept because some value did not read.
        std::string loadedText;
        // Read problems (json_read.h) counted when the file was loaded or last looked at.
        std::uint64_t readProblemsSeen = 0;
        std::optional<std::string> readFailure;
        std::optional<std::string> lastWriteFailure;
        std::string layoutVersion;  // this build's `_dbVersionCode`, which every write names
    };
    using MemberCache = Store::MemberCache;
    static Store& State();
};

// --- templates ---------------------------------------------------------------------------------

template <class T>
void InternalSaveHandler::Upload(const std::string& key, const T& saveObject) {
    if (save_value::IsNone(saveObject)) {
        Upload(key, nullptr);
        return;
    }
    const auto& record = save_value::Unwrap(saveObject);
    try {
        if (Json* held = FindHeld(key)) {
            if (WriteJsonInPlace(*held, record)) MarkChanged(key);
            return;
        }
        Put(key, Json(record));
    } catch (const nlohmann::json::exception& error) {
        VeltoLogger::Error("Could not convert the record for database key " + key + ": " + error.what());
        if (Find(key)) MarkChanged(key);  // what was written of it is saved as it stands
    }
}

template <class T>
T InternalSaveHandler::Download(const std::string& key) {
    const Json* member = Find(key);
    if (!member || member->is_null()) return T{};
    std::optional<T> value = FromJson<T>(*member, Describe(key));
    KeepCopyOfUnreadableValues();
    return value ? std::move(*value) : T{};
}

template <class T>
bool InternalSaveHandler::TryDownload(const std::string& key, T& savedObject) {
    savedObject = T{};
    const Json* member = Find(key);
    if (!member || member->is_null()) return false;
    std::optional<T> value = FromJson<T>(*member, Describe(key));
    KeepCopyOfUnreadableValues();
    if (!value || save_value::IsNone(*value)) return false;
    savedObject = std::move(*value);
    return true;
}

}  // namespace seaside
