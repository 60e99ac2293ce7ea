#include "apps/viewer/game_session.h"

#include <fmt/format.h>

#include <ostream>

#include "engine/content/content.h"
#include "engine/content/content_validator.h"
#include "engine/core/application.h"
#include "engine/io/data_directory.h"
#include "engine/math/random.h"
#include "game/persistence/internal_save_handler.h"

namespace seaside::viewer {

bool GameSession::Start(const ViewerOptions& options, std::ostream& err, int& exitCode) {
    const app::Options& o = options.game;
    Application::SetHeadless(false);
    if (o.seed) Random::InitState(*o.seed);
    if (!o.dataDirectory.empty()) DataDirectory::SetCommandLineOverride(o.dataDirectory);
    const std::string contentDirectory = o.contentDirectory.empty() ? Content::DefaultDirectory() : o.contentDirectory;

    // Everything is checked before anything runs, so broken content never touches saved data.
    if (const std::vector<ContentError> problems = ValidateContent(contentDirectory); !problems.empty()) {
        for (const ContentError& e : problems) err << e.ToString() << '\n';
        err << fmt::format("seaside-viewer: the content in {} has {} problem{}; nothing was run\n", contentDirectory,
                           problems.size(), problems.size() == 1 ? "" : "s");
        exitCode = app::ExitContent;
        return false;
    }
    std::string lockProblem;
    _lock = DataDirectoryLock::Acquire(DataDirectory::Path(), lockProblem);
    if (!_lock) {
        err << "seaside-viewer: " << lockProblem << "; nothing was run\n";
        exitCode = app::ExitFailure;
        return false;
    }
    std::vector<ContentError> errors;
    if (!Content::Open(contentDirectory, errors)) {
        for (const ContentError& e : errors) err << e.ToString() << '\n';
        exitCode = app::ExitContent;
        return false;
    }
    SceneManager::SetBuildList(Content::ReadBuildList(contentDirectory, errors));
    if (!SceneManager::LoadScene(0)) {
        err << "seaside-viewer: the start scene could not be built\n";
        exitCode = app::ExitContent;
        return false;
    }
    // A save file that cannot be read is not damaged: it is left alone and the game does not run on
    // an empty state that it would save over it.
    if (const auto& failure = InternalSaveHandler::ReadFailure()) {
        err << "seaside-viewer: " << *failure << "; nothing was run and nothing was changed\n";
        exitCode = app::ExitFailure;
        return false;
    }
    _started = true;
    return true;
}

int GameSession::End(std::ostream& err) {
    if (!_started) return app::ExitOk;
    _started = false;
    Application::Quit();  // closing the window is the app being paused: pause handlers save
    if (const auto& failure = InternalSaveHandler::LastWriteFailure()) {
        err << "seaside-viewer: the game could not be saved when the window closed: " << *failure << '\n';
        return app::ExitFailure;
    }
    return app::ExitOk;
}

}  // namespace seaside::viewer
