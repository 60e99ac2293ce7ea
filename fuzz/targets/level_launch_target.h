#pragma once
// A full launch of the real level (start scene, then gameplay) on any bytes as the save file, then
// a second launch on what the first one wrote.
//
// Oracle: both launches exit 0; a file that is a JSON object keeps every top-level member the game
// does not own exactly as it was (the game owns the keys it writes when it starts from nothing); a
// refused file is kept aside byte for byte; the second launch writes the very same document.
#include <set>
#include <sstream>

#include "apps/seaside/headless_runner.h"
#include "engine/content/content.h"
#include "engine/io/json.h"
#include "fuzz/targets/fuzz_support.h"
#include "game/persistence/internal_save_handler.h"

namespace seaside::fuzz {

namespace level_launch {

inline constexpr int Frames = 30;

struct Launch {
    int exitCode = 0;
    std::string save;  // the save file afterwards
    std::string report;
};

inline Launch Run(const fs::path& data) {
    FreshLaunch(data);
    app::Options options;
    options.frames = Frames;
    options.dataDirectory = data.string();
    std::ostringstream out, err;
    Launch launch;
    launch.exitCode = app::RunHeadless(options, out, err);
    InternalSaveHandler::WaitForBackgroundWrite();
    Content::Close();  // a new process: assets start from their authored values
    TearDownWorld();
    launch.save = ReadFile(data / InternalSaveHandler::SaveFileName);
    launch.report = out.str() + err.str();
    return launch;
}

// The version code preference that the first launch on an empty folder stored, and the top-level
// keys of the save it wrote: the members the game owns.
struct Baseline {
    std::string preferences;
    std::set<std::string> ownedKeys;
};

inline const Baseline& GetBaseline(const ScratchFolder& scratch) {
    static const Baseline baseline = [&] {
        const fs::path data = scratch.Fresh("baseline");
        const Launch first = Run(data);
        Baseline b;
        b.preferences = ReadFile(data / PreferenceStore::FileName);
        const JsonParseResult save = ParseJson(first.save);
        if (first.exitCode != 0 || !save.ok() || !save.value.is_object())
            throw std::runtime_error("the level does not launch on an empty data folder: " + first.report);
        for (auto it = save.value.begin(); it != save.value.end(); ++it) b.ownedKeys.insert(it.key());
        return b;
    }();
    return baseline;
}

}  // namespace level_launch

inline Verdict LevelLaunch(std::string_view bytes) {
    static const ScratchFolder scratch("level");
    const level_launch::Baseline& baseline = level_launch::GetBaseline(scratch);
    const fs::path data = scratch.Fresh("data");
    WriteFile(data / PreferenceStore::FileName, baseline.preferences);
    WriteFile(data / InternalSaveHandler::SaveFileName, bytes);

    const level_launch::Launch first = level_launch::Run(data);
    if (first.exitCode != 0) return "the first launch exited with " + std::to_string(first.exitCode) + ": " + first.report;
    const JsonParseResult written = ParseJson(first.save);
    if (!written.ok() || !written.value.is_object()) return "the first launch left a save that is not a JSON object";

    const std::vector<std::string> damaged =
        NamesStartingWith(data, std::string(InternalSaveHandler::SaveFileName) + InternalSaveHandler::DamagedSuffix);
    if (!damaged.empty()) {
        if (ReadFile(data / damaged.front()) != bytes) return "the damaged copy differs from the file";
    } else {
        const JsonParseResult given = ParseJson(bytes);
        if (!given.ok() || !given.value.is_object()) return "a file that is not a JSON object was not kept aside";
        const bool comparable = JsonDepth(given.value) <= MaxComparedDepth;
        for (auto it = given.value.begin(); comparable && it != given.value.end(); ++it) {
            if (baseline.ownedKeys.count(it.key())) continue;
            const auto kept = written.value.find(it.key());
            if (kept == written.value.end() || *kept != it.value())
                return "the member \"" + it.key() + "\" that the game does not own was changed";
        }
    }

    const level_launch::Launch second = level_launch::Run(data);
    if (second.exitCode != 0) return "the second launch exited with " + std::to_string(second.exitCode) + ": " + second.report;
    if (second.save != first.save) return "the second launch wrote another document";
    return {};
}

}  // namespace seaside::fuzz
