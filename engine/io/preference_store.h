#pragma once
// A persistent store of string preferences: one JSON object of strings in
// "<data directory>/preferences.json", written atomically after every change.
//
// The file is read once: by Load() at start, or lazily by the first operation. A file that is not
// a JSON object of strings (cut short, empty, garbage, binary, another JSON type) is moved aside
// as "preferences.json.damaged-<n>" (the lowest n not yet taken, so earlier damaged copies are
// kept), an error naming both paths is logged, and the store starts empty. Write failures are
// logged; the values stay in memory and go out with the next successful write.
//
// Main thread only.
#include <optional>
#include <string>
#include <string_view>

namespace seaside {

class PreferenceStore {
public:
    static constexpr const char* FileName = "preferences.json";
    static constexpr const char* DamagedLabel = "damaged";  // "preferences.json.damaged-<n>"

    // (Re)reads the file of the current data directory. False if it was damaged or unreadable;
    // the store is usable either way.
    static bool Load();

    static std::optional<std::string> GetString(std::string_view key);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Forgets the loaded entries; the next operation reads the file of the then current data
    // directory. For tests and for switching data directories.
    static void Reset();

    // The file in the current data directory.
    static std::string FilePath();
};

}  // namespace seaside
