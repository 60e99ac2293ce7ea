#include "game/persistence/internal_save_handler.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/io/atomic_write.h"
#include "engine/io/data_directory.h"
#include "engine/io/file_system.h"
#include "engine/io/files.h"
#include "engine/io/preference_store.h"

namespace seaside {

InternalSaveHandler::Store& InternalSaveHandler::State() { return World::Current().Value<Store>(); }

namespace {

// Why a text is not a usable save document; empty when it is one.
std::string ProblemWith(const JsonParseResult& parsed, std::size_t size) {
    if (size == 0) return "the file is empty";
    if (!parsed) return "not valid JSON: " + parsed.error;
    if (!parsed.value.is_object())
        return std::string("a JSON ") + parsed.value.type_name() + ", not an object";
    return {};
}

std::string CodeText(const std::optional<std::string>& code) {
    return code ? "\"" + *code + "\"" : std::string("none");
}

}  // namespace

int InternalSaveHandler::CreationOrder() const {
    return ExecutionOrder::InternalSaveHandler;
}

void InternalSaveHandler::Awake() {
    Singleton<InternalSaveHandler>::Awake();
    WaitForBackgroundWrite();  // a write of an earlier document must land before the file is read
    State().saveDataPath = DataDirectory::FilePath(SaveFileName);
    State().directoryReady = false;
    State().readFailure.reset();
    State().lastWriteFailure.reset();
    State().loadedText.clear();
    ReplaceDocument(Json::object());

    std::optional<std::string> text;
    if (!ReadSaveFile(text)) return;  // reported; nothing may be touched
    std::optional<JsonParseResult> parsed;
    if (text) parsed = ParseJson(*text);
    bool ownCodeUnreadable = false;
    const std::optional<std::string> layout = SavedLayoutOf(parsed ? &*parsed : nullptr, ownCodeUnreadable);
    if (text && layout && *layout != _dbVersionCode) {
        // The old file goes before the new code is stored: a crash in between repeats the check at
        // the next start instead of loading a file of the old layout under the new code.
        SetOldLayoutAside(*text, *layout);
        text.reset();
    }
    if (!State().readFailure && SavedDbVersionCode() != _dbVersionCode) SetSavedDbVersionCode(_dbVersionCode);
    if (text) LoadDocument(std::move(*text), std::move(*parsed));
    if (text && ownCodeUnreadable) {
        detail::JsonReadScope::CountProblem();  // the file as it was is kept aside before the next write
        VeltoLogger::Warning(Describe(LayoutVersionKey) + " is not a string; the preferences told the layout");
    }
    State().layoutVersion = _dbVersionCode;
}

// The layout a save was written under: its own member when it has one, else the preference store's
// code. When neither tells (an older save whose preferences are gone or damaged) it is taken for
// this build's: a save that reads is never traded for a new game on a guess.
std::optional<std::string> InternalSaveHandler::SavedLayoutOf(const JsonParseResult* parsed, bool& unreadable) {
    if (parsed && *parsed && parsed->value.is_object()) {
        if (const auto own = parsed->value.find(LayoutVersionKey); own != parsed->value.end()) {
            if (own->is_string()) return own->get<std::string>();
            unreadable = true;
        }
    }
    return SavedDbVersionCode();
}

// --- keyed operations --------------------------------------------------------------------------

void InternalSaveHandler::Upload(const std::string& key, std::nullptr_t) {
    VeltoLogger::Error("You are trying to save null object for database key " + key);
}

// A key put again is assigned in place, so it keeps its position; a new key goes last. A value equal
// to the one held changes nothing, so its text is not made again.
void InternalSaveHandler::Put(const std::string& key, Json value) {
    Json::object_t& members = State().root.get_ref<Json::object_t&>();
    if (const auto found = State().index.find(key); found != State().index.end()) {
        Json& held = (members.begin() + static_cast<std::ptrdiff_t>(found->second))->second;
        if (SameJsonValue(held, value)) return;
        held = std::move(value);
        State().members[found->second].textCurrent = false;
        return;
    }
    State().index.emplace(key, members.size());
    AppendMember(members, key, std::move(value));
    State().members.emplace_back();
}

void InternalSaveHandler::MarkChanged(const std::string& key) {
    State().members[State().index.at(key)].textCurrent = false;
}

const Json* InternalSaveHandler::Find(const std::string& key) {
    return FindHeld(key);
}

Json* InternalSaveHandler::FindHeld(const std::string& key) {
    const auto found = State().index.find(key);
    if (found == State().index.end()) return nullptr;
    return &(State().root.get_ref<Json::object_t&>().begin() + static_cast<std::ptrdiff_t>(found->second))->second;
}

void InternalSaveHandler::ReplaceDocument(Json document) {
    State().root = std::move(document);
    State().members.assign(State().root.size(), MemberCache{});
    RebuildIndex();
}

void InternalSaveHandler::RebuildIndex() {
    State().index.clear();
    std::size_t position = 0;
    for (const auto& member : State().root.get_ref<const Json::object_t&>())
        State().index.emplace(member.first, position++);
}

std::string InternalSaveHandler::Describe(const std::string& key) {
    return "saved entry \"" + key + "\"";
}

void InternalSaveHandler::Delete(const std::string& key) {
    const auto found = State().index.find(key);
    if (found == State().index.end()) return;
    State().members.erase(State().members.begin() + static_cast<std::ptrdiff_t>(found->second));
    State().root.erase(key);
    RebuildIndex();
}

bool InternalSaveHandler::HasKey(const std::string& key) {
    return Find(key) != nullptr;
}

// --- version code ------------------------------------------------------------------------------

std::optional<std::string> InternalSaveHandler::SavedDbVersionCode() {
    return PreferenceStore::GetString(DB_VERSION_CODE_KEY);
}

void InternalSaveHandler::SetSavedDbVersionCode(const std::string& code) {
    PreferenceStore::SetString(DB_VERSION_CODE_KEY, code);
}

// --- loading -----------------------------------------------------------------------------------

// False when the file exists but cannot be read: that is not a damaged file, so it is reported and
// left exactly as it is, and nothing is written for the rest of the run.
bool InternalSaveHandler::ReadSaveFile(std::optional<std::string>& text) {
    if (!Files::Exists(State().saveDataPath)) return true;
    std::string read;
    if (const IoStatus status = CurrentFileSystem().ReadAll(State().saveDataPath, read); !status) {
        State().readFailure = "Save file " + State().saveDataPath + " cannot be read (" + status.error + ")";
        VeltoLogger::Error(*State().readFailure + "; it was left as it is and nothing will be saved");
        return false;
    }
    text = std::move(read);
    return true;
}

void InternalSaveHandler::SetOldLayoutAside(const std::string& text, const std::string& layout) const {
    const std::string why = "Save file " + State().saveDataPath + " was written under data-layout version " +
                            CodeText(layout) + ", not \"" + _dbVersionCode + "\"";
    if (const std::optional<std::string> aside = SetAside(OldLayoutLabel, text, true)) {
        VeltoLogger::Warning(why + "; it was moved to " + *aside + " and the game starts from an empty save");
        return;
    }
    State().readFailure = why + " and could not be set aside";
    VeltoLogger::Error(*State().readFailure + "; it was left as it is and nothing will be saved");
}

void InternalSaveHandler::LoadDocument(std::string text, JsonParseResult parsed) {
    if (const std::string problem = ProblemWith(parsed, text.size()); !problem.empty()) {
        if (const std::optional<std::string> aside = SetAside(DamagedLabel, text, true)) {
            VeltoLogger::Error("Save file " + State().saveDataPath + " is damaged (" + problem + "); it was moved to " +
                               *aside + " and the game starts from an empty save");
            return;
        }
        State().readFailure = "Save file " + State().saveDataPath + " is damaged (" + problem + ") and could not be set aside";
        VeltoLogger::Error(*State().readFailure + "; it was left as it is and nothing will be saved");
        return;
    }
    ReplaceDocument(std::move(parsed.value));
    State().loadedText = std::move(text);
    State().readProblemsSeen = detail::JsonReadScope::TotalProblems();
}

// The file goes to the first free "SaveData.<label>-<n>", so earlier copies are kept. Moving it
// falls back to copying its bytes there; `move` false only copies (the file stays in place).
std::optional<std::string> InternalSaveHandler::SetAside(const char* label, const std::string& text, bool move) {
    const std::string stem = State().saveDataPath + "." + label + "-";
    for (int n = 1; n < 100000; ++n) {
        std::string aside = stem + std::to_string(n);
        if (Files::Exists(aside)) continue;
        if ((move && Files::Move(State().saveDataPath, aside)) || Files::WriteText(aside, text)) return aside;
        return std::nullopt;
    }
    return std::nullopt;
}

// Values that did not read as saved (through Download, or by an owner reading a downloaded JSON
// value) are written back adjusted or as defaults: the file as it was is copied aside first, once
// per load. Checked after every download and before every write.
void InternalSaveHandler::KeepCopyOfUnreadableValues() {
    const std::uint64_t problems = detail::JsonReadScope::TotalProblems();
    if (problems == State().readProblemsSeen) return;
    State().readProblemsSeen = problems;
    if (State().loadedText.empty()) return;
    if (const std::optional<std::string> aside = SetAside(DamagedLabel, State().loadedText, false)) {
        VeltoLogger::Error("Save file " + State().saveDataPath +
                           " holds values that could not be read as saved (see the warnings); a copy of the "
                           "file as it was is kept at " + *aside);
    } else {
        VeltoLogger::Error("Save file " + State().saveDataPath +
                           " holds values that could not be read as saved, and no copy of it could be kept");
    }
    State().loadedText = std::string();
}

// --- writing -----------------------------------------------------------------------------------

bool InternalSaveHandler::EnsureSaveDirectory() {
    State().directoryReady = Files::CreateDirectories(Files::DirectoryOf(State().saveDataPath));
    return State().directoryReady;
}

void InternalSaveHandler::WaitForBackgroundWrite() {
    State().backgroundWrite.Wait();
}

// "{\n", member, ",\n", member, ..., "\n}" (or "{}"): the bytes of ToIndentedText(State().root). Only the
// members whose text is not current are serialised here, into their own string again when no write
// holds it any more (a finished write has let go of its pieces).
const BackgroundWrite::TextPieces& InternalSaveHandler::DocumentPieces() {
    static const auto empty = std::make_shared<const std::string>("{}");
    static const auto open = std::make_shared<const std::string>("{\n");
    static const auto separator = std::make_shared<const std::string>(",\n");
    static const auto close = std::make_shared<const std::string>("\n}");
    const auto& members = State().root.get_ref<const Json::object_t&>();
    State().pieces.clear();
    if (members.empty()) {
        State().pieces.push_back(empty);
        return State().pieces;
    }
    const bool noWriteRunning = State().backgroundWrite.IsDone();
    std::size_t position = 0;
    for (const auto& [key, value] : members) {
        MemberCache& cache = State().members[position];
        if (!cache.textCurrent) {
            if (!cache.text || !noWriteRunning || cache.text.use_count() != 1)
                cache.text = std::make_shared<std::string>();
            WriteIndentedMemberText(*cache.text, key, value);
            cache.textCurrent = true;
        }
        State().pieces.push_back(position++ == 0 ? open : separator);
        State().pieces.push_back(cache.text);
    }
    State().pieces.push_back(close);
    return State().pieces;
}

// Every file written names its layout; the member is put only when it is missing or differs, so a
// periodic save allocates nothing for it.
void InternalSaveHandler::PutLayoutVersion() {
    const Json* held = Find(LayoutVersionKey);
    if (held && held->is_string() && held->get_ref<const std::string&>() == State().layoutVersion) return;
    Put(LayoutVersionKey, Json(State().layoutVersion));
}

bool InternalSaveHandler::SaveToStorage() {
    if (State().readFailure) {
        State().lastWriteFailure = *State().readFailure + "; nothing was saved";
        return false;
    }
    KeepCopyOfUnreadableValues();
    PutLayoutVersion();
    // A background write still running would otherwise land after this newer text.
    WaitForBackgroundWrite();
    std::string text;
    for (const auto& piece : DocumentPieces()) text += *piece;
    const std::string directory = Files::DirectoryOf(State().saveDataPath);
    IoStatus status = CurrentFileSystem().CreateDirectories(directory);
    if (!status) status.error = "creating the folder " + directory + " failed: " + status.error;
    if (status) status = WriteFileAtomically(CurrentFileSystem(), State().saveDataPath, text);
    State().directoryReady = status.ok;
    if (status) {
        State().lastWriteFailure.reset();
        return true;
    }
    State().lastWriteFailure = "Writing " + State().saveDataPath + " failed: " + status.error;
    VeltoLogger::Error(*State().lastWriteFailure);
    return false;
}

const BackgroundWrite& InternalSaveHandler::SaveToStorageAsync() {
    if (State().readFailure) return State().backgroundWrite;  // reported at load: nothing is written
    KeepCopyOfUnreadableValues();
    PutLayoutVersion();
    const BackgroundWrite::TextPieces& pieces = DocumentPieces();
    // The folder is checked once, and again after a failed write, so a periodic save touches no
    // file on the main thread.
    if (!State().directoryReady || !State().backgroundWrite.Succeeded()) EnsureSaveDirectory();
    State().backgroundWrite.Start(State().saveDataPath, pieces);
    return State().backgroundWrite;
}

void InternalSaveHandler::ClearSaveData() {
    if (State().readFailure) return;  // the file that could not be read is left as it is
    WaitForBackgroundWrite();  // or the write would bring the file back
    Files::Delete(State().saveDataPath);
}

SEASIDE_REGISTER(InternalSaveHandler) {
    t.Field("_dbVersionCode", &InternalSaveHandler::_dbVersionCode);
}

}  // namespace seaside
