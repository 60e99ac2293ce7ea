#include "game/persistence/internal_save_handler.h"

#include "engine/io/data_directory.h"
#include "engine/io/files.h"
#include "engine/io/preference_store.h"

namespace seaside {

std::string InternalSaveHandler::_saveDataPath;
Json InternalSaveHandler::_root = Json::object();
std::unordered_map<std::string, std::size_t> InternalSaveHandler::_index;
bool InternalSaveHandler::_directoryReady = false;
BackgroundWrite InternalSaveHandler::_backgroundWrite;

namespace {

// Why a text is not a usable save document; empty when it is one.
std::string ProblemWith(const JsonParseResult& parsed, std::size_t size) {
    if (size == 0) return "the file is empty";
    if (!parsed) return "not valid JSON: " + parsed.error;
    if (!parsed.value.is_object())
        return std::string("a JSON ") + parsed.value.type_name() + ", not an object";
    return {};
}

}  // namespace

int InternalSaveHandler::CreationOrder() const {
    return ExecutionOrder::InternalSaveHandler;
}

void InternalSaveHandler::Awake() {
    Singleton<InternalSaveHandler>::Awake();
    WaitForBackgroundWrite();  // a write of an earlier document must land before the file is read
    _saveDataPath = DataDirectory::FilePath(SaveFileName);
    _directoryReady = false;
    CheckVersionCode();
    LoadDocument();
}

// --- keyed operations --------------------------------------------------------------------------

void InternalSaveHandler::Upload(const std::string& key, std::nullptr_t) {
    VeltoLogger::Error("You are trying to save null object for database key " + key);
}

// A key put again is assigned in place, so it keeps its position; a new key goes last.
void InternalSaveHandler::Put(const std::string& key, Json value) {
    Json::object_t& members = _root.get_ref<Json::object_t&>();
    if (const auto found = _index.find(key); found != _index.end()) {
        (members.begin() + static_cast<std::ptrdiff_t>(found->second))->second = std::move(value);
        return;
    }
    _index.emplace(key, members.size());
    static_cast<Json::object_t::Container&>(members).emplace_back(key, std::move(value));
}

const Json* InternalSaveHandler::Find(const std::string& key) {
    const auto found = _index.find(key);
    if (found == _index.end()) return nullptr;
    return &(_root.get_ref<Json::object_t&>().begin() + static_cast<std::ptrdiff_t>(found->second))->second;
}

void InternalSaveHandler::ReplaceDocument(Json document) {
    _root = std::move(document);
    RebuildIndex();
}

void InternalSaveHandler::RebuildIndex() {
    _index.clear();
    std::size_t position = 0;
    for (const auto& member : _root.get_ref<const Json::object_t&>())
        _index.emplace(member.first, position++);
}

std::string InternalSaveHandler::Describe(const std::string& key) {
    return "saved entry \"" + key + "\"";
}

void InternalSaveHandler::Delete(const std::string& key) {
    if (_root.erase(key) > 0) RebuildIndex();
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

void InternalSaveHandler::CheckVersionCode() const {
    if (SavedDbVersionCode() == _dbVersionCode) return;
    // The old file goes before the new code is stored: a crash in between repeats the check at the
    // next start instead of loading a file of the old layout under the new code.
    Files::Delete(_saveDataPath);
    SetSavedDbVersionCode(_dbVersionCode);
}

// --- loading -----------------------------------------------------------------------------------

void InternalSaveHandler::LoadDocument() {
    ReplaceDocument(Json::object());
    if (!Files::Exists(_saveDataPath)) return;
    const std::optional<std::string> text = Files::ReadText(_saveDataPath);
    if (!text) {
        SetDamagedFileAside("it could not be read", text);
        return;
    }
    JsonParseResult parsed = ParseJson(*text);
    if (const std::string problem = ProblemWith(parsed, text->size()); !problem.empty()) {
        SetDamagedFileAside(problem, text);
        return;
    }
    ReplaceDocument(std::move(parsed.value));
}

// The damaged file moves to the first free "SaveData.damaged-<n>", so earlier copies are kept and
// the next write cannot destroy what it held. If it cannot be moved, its bytes are copied there.
void InternalSaveHandler::SetDamagedFileAside(const std::string& reason,
                                              const std::optional<std::string>& text) {
    for (int n = 1; n < 100000; ++n) {
        const std::string aside = _saveDataPath + DamagedSuffix + std::to_string(n);
        if (Files::Exists(aside)) continue;
        if (Files::Move(_saveDataPath, aside) || (text && Files::WriteText(aside, *text))) {
            VeltoLogger::Error("Save file " + _saveDataPath + " is damaged (" + reason +
                               "); it was moved to " + aside + " and the game starts from an empty save");
            return;
        }
        break;
    }
    VeltoLogger::Error("Save file " + _saveDataPath + " is damaged (" + reason +
                       ") and could not be set aside; the game starts from an empty save");
}

// --- writing -----------------------------------------------------------------------------------

bool InternalSaveHandler::EnsureSaveDirectory() {
    _directoryReady = Files::CreateDirectories(Files::DirectoryOf(_saveDataPath));
    return _directoryReady;
}

void InternalSaveHandler::WaitForBackgroundWrite() {
    _backgroundWrite.Wait();
}

bool InternalSaveHandler::SaveToStorage() {
    const std::string text = ToIndentedText(_root);
    // A background write still running would otherwise land after this newer text.
    WaitForBackgroundWrite();
    if (!EnsureSaveDirectory()) return false;
    return Files::WriteText(_saveDataPath, text);
}

const BackgroundWrite& InternalSaveHandler::SaveToStorageAsync() {
    std::string text = ToIndentedText(_root);
    // The folder is checked once, and again after a failed write, so a periodic save touches no
    // file on the main thread.
    if (!_directoryReady || !_backgroundWrite.Succeeded()) EnsureSaveDirectory();
    _backgroundWrite.Start(_saveDataPath, std::move(text));
    return _backgroundWrite;
}

void InternalSaveHandler::ClearSaveData() {
    WaitForBackgroundWrite();  // or the write would bring the file back
    Files::Delete(_saveDataPath);
}

SEASIDE_REGISTER(InternalSaveHandler) {
    t.Field("_dbVersionCode", &InternalSaveHandler::_dbVersionCode);
}

}  // namespace seaside
