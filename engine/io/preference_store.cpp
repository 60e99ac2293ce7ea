/*
 * Serves string preferences from an in-memory JSON object and rewrites the whole file when an
 * operation changes it. The operations get their state through Loaded(), which runs Load() on
 * first use; Load() fixes the path, and ReadFile then fills the entries. Changes go to the entries
 * first and then through Write, while Reset() puts the state back to unloaded.
 */
#include "engine/io/preference_store.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/io/data_directory.h"
#include "engine/io/files.h"
#include "engine/io/json.h"

namespace seaside {
namespace {

struct StoreState {
    bool loaded = false;
    std::string path;  // the file the entries were read from and are written to
    Json entries = Json::object();
};

SEASIDE_WORLD_MODULE(StoreState, WorldOrder::Io + 1);

StoreState& State() { return World::Current().Module<StoreState>(); }

// Why the parsed text is not a valid preference file, or empty if it is one.
std::string ProblemWith(const JsonParseResult& parsed) {
    // Checked first because a failed parse leaves a discarded value; ParseJson fills in the error
    // on failure, so the empty string keeps meaning valid.
    if (!parsed) return parsed.error;
    if (!parsed.value.is_object())
        return std::string("expected a JSON object, found ") + parsed.value.type_name();
    // One non-string entry rejects the whole file: {"a":"x","b":3} gives: entry "b" is number,
    // expected a string.
    for (const auto& [key, value] : parsed.value.items()) {
        if (!value.is_string())
            return "entry \"" + key + "\" is " + value.type_name() + ", expected a string";
    }
    return {};
}

void ReportDamaged(const std::string& path, const std::string& problem) {
    const std::optional<std::string> aside = Files::MoveAside(path, PreferenceStore::DamagedLabel);
    if (!aside) {
        Log::Error("Preference file " + path + " is damaged (" + problem +
                   ") and could not be set aside; starting with no preferences");
    } else {
        Log::Error("Preference file " + path + " is damaged (" + problem + "); moved it to " + *aside +
                   " and starting with no preferences");
    }
}

bool ReadFile(StoreState& state) {
    // Cleared before anything can fail, so each early return leaves an empty object, never entries
    // from a previous load.
    state.entries = Json::object();
    if (!Files::Exists(state.path)) return true;
    const std::optional<std::string> text = Files::ReadText(state.path);
    if (!text) return false;  // logged by Files; the file stays where it is
    JsonParseResult parsed = ParseJson(*text);
    if (const std::string problem = ProblemWith(parsed); !problem.empty()) {
        ReportDamaged(state.path, problem);
        return false;
    }
    state.entries = std::move(parsed.value);
    return true;
}

StoreState& Loaded() {
    StoreState& state = State();
    if (!state.loaded) PreferenceStore::Load();
    return state;
}

// Needs the path that Load() sets, so callers take their state from Loaded().
void Write(const StoreState& state) {
    if (!Files::CreateDirectories(Files::DirectoryOf(state.path))) return;
    Files::WriteText(state.path, ToIndentedText(state.entries));
}

}  // namespace

std::string PreferenceStore::FilePath() {
    return DataDirectory::FilePath(FileName);
}

bool PreferenceStore::Load() {
    StoreState& state = State();
    state.path = FilePath();
    // Set before the read and whatever its outcome, so a failed read is not repeated by every
    // later operation.
    state.loaded = true;
    return ReadFile(state);
}

std::optional<std::string> PreferenceStore::GetString(std::string_view key) {
    const Json& entries = Loaded().entries;
    const auto it = entries.find(key);
    if (it == entries.end()) return std::nullopt;
    // The conversion finds a string because ProblemWith rejects other types and SetString stores
    // only strings.
    return it->get<std::string>();
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    StoreState& state = Loaded();
    // A missing key is inserted here as null, which fails the is_string() test below, so a new key
    // is written even when its value is empty.
    Json& entry = state.entries[std::string(key)];
    if (entry.is_string() && entry.get_ref<const std::string&>() == value) return;
    entry = std::string(value);
    Write(state);
}

bool PreferenceStore::HasKey(std::string_view key) {
    return Loaded().entries.contains(key);
}

void PreferenceStore::DeleteKey(std::string_view key) {
    StoreState& state = Loaded();
    const auto it = state.entries.find(key);
    if (it == state.entries.end()) return;
    state.entries.erase(it);
    Write(state);
}

void PreferenceStore::DeleteAll() {
    StoreState& state = Loaded();
    // With no entries but a file still present, the write goes ahead and replaces its content with
    // an empty object.
    if (state.entries.empty() && !Files::Exists(state.path)) return;
    state.entries = Json::object();
    Write(state);
}

void PreferenceStore::Reset() {
    StoreState& state = State();
    state.loaded = false;
    state.path.clear();
    state.entries = Json::object();
}

}  // namespace seaside
