#include "apps/seaside/headless_runner.h"

#include <fmt/format.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "apps/seaside/input_script.h"
#include "engine/audio/audio_device.h"
#include "engine/content/content.h"
#include "engine/content/content_validator.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/io/data_directory.h"
#include "engine/io/data_directory_lock.h"
#include "engine/math/random.h"
#include "engine/time/time.h"
#include "game/carry/money_ledger.h"
#include "game/persistence/internal_save_handler.h"

namespace seaside::app {
namespace {

// Wraps each scene builder of the build list so the summary can say which scenes ran.
std::vector<SceneEntry> RecordingBuildList(std::vector<SceneEntry> list, std::vector<std::string>& ran) {
    for (SceneEntry& entry : list) {
        entry.build = [name = entry.name, build = std::move(entry.build), &ran](Scene& scene) {
            ran.push_back(name);
            return build(scene);
        };
    }
    return list;
}

std::string JoinNames(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& n : names) text += (text.empty() ? "" : " -> ") + n;
    return text.empty() ? "none" : text;
}

}  // namespace

int RunHeadless(const Options& options, std::ostream& out, std::ostream& err) {
    Application::SetHeadless(true);
    if (options.seed) Random::InitState(*options.seed);
    if (!options.dataDirectory.empty()) DataDirectory::SetCommandLineOverride(options.dataDirectory);
    const std::string contentDirectory =
        options.contentDirectory.empty() ? Content::DefaultDirectory() : options.contentDirectory;
    InputScript script;
    if (std::string scriptError; !options.inputScript.empty() && !ReadInputScript(options.inputScript, script, scriptError)) {
        err << "seaside: " << scriptError << "\n";
        return ExitUsage;
    }
    std::optional<InputScriptPlayer> scriptPlayer;
    if (!options.inputScript.empty()) scriptPlayer.emplace(std::move(script));

    // Everything is checked before anything runs, so broken content never touches saved data.
    const std::vector<ContentError> problems = ValidateContent(contentDirectory);
    if (!problems.empty()) {
        for (const ContentError& e : problems) err << e.ToString() << '\n';
        err << fmt::format("seaside: the content in {} has {} problem{}; nothing was run\n", contentDirectory,
                           problems.size(), problems.size() == 1 ? "" : "s");
        return ExitContent;
    }
    // One instance per data folder: a second one stops here, before it reads or writes anything.
    std::string lockProblem;
    const std::optional<DataDirectoryLock> lock = DataDirectoryLock::Acquire(DataDirectory::Path(), lockProblem);
    if (!lock) {
        err << "seaside: " << lockProblem << "; nothing was run\n";
        return ExitFailure;
    }
    std::vector<ContentError> errors;
    if (!Content::Open(contentDirectory, errors)) {
        for (const ContentError& e : errors) err << e.ToString() << '\n';
        return ExitContent;
    }
    std::vector<std::string> scenesRan;
    SceneManager::SetBuildList(RecordingBuildList(Content::ReadBuildList(contentDirectory, errors), scenesRan));
    if (!SceneManager::LoadScene(0)) {
        err << "seaside: the start scene could not be built\n";
        return ExitContent;
    }
    // A save file that cannot be read is not damaged: it is left alone and the game does not run on
    // an empty state that it would save over it.
    if (const auto& failure = InternalSaveHandler::ReadFailure()) {
        err << "seaside: " << *failure << "; nothing was run and nothing was changed\n";
        return ExitFailure;
    }

    MoneyLedger::Reset();
    for (int i = 0; i < options.frames; ++i) {
        if (scriptPlayer) scriptPlayer->BeforeFrame();
        Application::StepFrame(options.frameTime);
    }
    if (scriptPlayer) scriptPlayer->Finish();
    const double simulated = Time::TimeSinceStart();
    const auto frames = Time::FrameCount();
    // The start scene hands over within its first frame; a run that never built another scene (a
    // start index outside the build list) did not play the level.
    const bool reachedGameplay = options.frames == 0 || SceneManager::BuildListSize() < 2 || scenesRan.size() > 1;
    const std::string sound = AudioSummary();  // read before the world is torn down
    // The end of a headless run counts as the app being paused before it ends: pause handlers save.
    Application::Quit();

    out << fmt::format("Seaside headless run: {} frames, {:.2f} s simulated\n", frames, simulated);
    out << fmt::format("Scenes: {}\n", JoinNames(scenesRan));
    out << fmt::format("Data directory: {}\n", DataDirectory::Path());
    for (const std::string& line : MoneyLedger::RunSummaryLines()) out << line << '\n';
    out << "Sound and haptics: " << sound;
    if (scriptPlayer) out << "Player path: " << scriptPlayer->PathText() << '\n';
    int exitCode = ExitOk;
    if (!reachedGameplay) {
        err << "seaside: the run never left the start scene (see the errors above); the level was not played\n";
        exitCode = ExitFailure;
    }
    if (const auto& failure = InternalSaveHandler::LastWriteFailure()) {
        err << "seaside: the game could not be saved at the end of the run: " << *failure << '\n';
        exitCode = ExitFailure;
    }
    return exitCode;
}

}  // namespace seaside::app
