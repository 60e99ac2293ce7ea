#pragma once
// The preference store, fed any bytes as its file.
//
// Oracle: a file the store takes is a JSON object of strings and every entry reads back as written
// there; after one more entry is set, a fresh load sees all of them. A file it refuses is kept aside
// byte for byte and the store starts empty, yet works (a value set is read back after a reload).
#include "engine/io/json.h"
#include "fuzz/targets/fuzz_support.h"

namespace seaside::fuzz {

inline Verdict PreferenceStoreLoad(std::string_view bytes) {
    static const ScratchFolder scratch("preferences");
    const fs::path data = scratch.Fresh("data");
    const fs::path file = data / PreferenceStore::FileName;
    WriteFile(file, bytes);
    FreshLaunch(data);

    constexpr const char* AddedKey = "fuzz.added";
    Verdict verdict;
    const bool taken = PreferenceStore::Load();
    const JsonParseResult parsed = ParseJson(bytes);
    Json expected = Json::object();
    if (taken) {
        if (!parsed.ok() || !parsed.value.is_object()) {
            verdict = "a file that is not a JSON object was taken";
        } else {
            for (auto it = parsed.value.begin(); it != parsed.value.end() && verdict.empty(); ++it) {
                if (!it.value().is_string()) verdict = "a value that is not a string was taken";
                else if (PreferenceStore::GetString(it.key()) != it.value().get<std::string>())
                    verdict = "the entry \"" + it.key() + "\" does not read back as written";
            }
            if (verdict.empty()) expected = parsed.value;  // strings only: one level deep
        }
    } else {
        const std::vector<std::string> damaged =
            NamesStartingWith(data, std::string(PreferenceStore::FileName) + "." + PreferenceStore::DamagedLabel);
        if (damaged.size() != 1) verdict = "a refused file was not kept aside exactly once";
        else if (ReadFile(data / damaged.front()) != bytes) verdict = "the kept copy differs from the file";
        else if (parsed.ok() && parsed.value.is_object() && parsed.value.empty())
            verdict = "an empty object was refused";
    }
    if (verdict.empty()) {
        PreferenceStore::SetString(AddedKey, "set after loading");
        expected[AddedKey] = "set after loading";
        PreferenceStore::Reset();
        if (!PreferenceStore::Load()) verdict = "the store refused its own file";
        for (auto it = expected.begin(); it != expected.end() && verdict.empty(); ++it)
            if (PreferenceStore::GetString(it.key()) != it.value().get<std::string>())
                verdict = "the entry \"" + it.key() + "\" was lost by a write";
    }
    TearDownWorld();
    return verdict;
}

}  // namespace seaside::fuzz
