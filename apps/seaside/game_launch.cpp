#include "apps/seaside/game_launch.h"

#include <fmt/format.h>

#include "apps/seaside/command_line.h"
#include "engine/content/content.h"
#include "engine/content/content_validator.h"
#include "engine/io/data_directory.h"
#include "game/persistence/internal_save_handler.h"

namespace seaside::app {

int LaunchGame(const std::string& program, const std::string& contentDirectory, std::ostream& err,
               std::optional<DataDirectoryLock>& lock, const LaunchSteps& steps) {
    if (const std::vector<ContentError> problems = ValidateContent(contentDirectory); !problems.empty()) {
        for (const ContentError& e : problems) err << e.ToString() << '\n';
        err << fmt::format("{}: the content in {} has {} problem{}; nothing was run\n", program, contentDirectory,
                           problems.size(), problems.size() == 1 ? "" : "s");
        return ExitContent;
    }
    // One instance per data folder: a second one stops here, before it reads or writes anything.
    std::string lockProblem;
    lock = DataDirectoryLock::Acquire(DataDirectory::Path(), lockProblem);
    if (!lock) {
        err << program << ": " << lockProblem << "; nothing was run\n";
        return ExitFailure;
    }
    if (steps.afterLock)
        if (const int code = steps.afterLock(); code != ExitOk) return code;
    std::vector<ContentError> errors;
    if (!Content::Open(contentDirectory, errors)) {
        for (const ContentError& e : errors) err << e.ToString() << '\n';
        return ExitContent;
    }
    std::vector<SceneEntry> buildList = Content::ReadBuildList(contentDirectory, errors);
    SceneManager::SetBuildList(steps.buildList ? steps.buildList(std::move(buildList)) : std::move(buildList));
    if (!SceneManager::LoadScene(0)) {
        err << program << ": the start scene could not be built\n";
        return ExitContent;
    }
    // A save file that cannot be read is not damaged: it is left alone and the game does not run on
    // an empty state that it would save over it.
    if (const auto& failure = InternalSaveHandler::ReadFailure()) {
        err << program << ": " << *failure << "; nothing was run and nothing was changed\n";
        return ExitFailure;
    }
    return ExitOk;
}

}  // namespace seaside::app
