/*
 * Brackets one run of the game: Start applies the options and launches it, End quits it and turns
 * a failed save into an exit code. _started links the two, so End does nothing after a failed
 * Start or a second time.
 */
#include "apps/viewer/game_session.h"

#include <fmt/format.h>

#include <ostream>

#include "apps/seaside/game_launch.h"
#include "engine/content/content.h"
#include "engine/core/application.h"
#include "engine/io/data_directory.h"
#include "engine/math/random.h"
#include "game/persistence/internal_save_handler.h"

namespace seaside::viewer {

bool GameSession::Start(const ViewerOptions& options, std::ostream& err, int& exitCode) {
    const app::Options& o = options.game;
    Application::SetHeadless(false);
    // The seed and data folder are set before LaunchGame, so that whatever it builds or loads
    // already uses them.
    if (o.seed) Random::InitState(*o.seed);
    if (!o.dataDirectory.empty()) DataDirectory::SetCommandLineOverride(o.dataDirectory);
    const std::string contentDirectory = o.contentDirectory.empty() ? Content::DefaultDirectory() : o.contentDirectory;

    if (const int code = app::LaunchGame("seaside-viewer", contentDirectory, err, _lock); code != app::ExitOk) {
        exitCode = code;
        return false;
    }
    _started = true;
    return true;
}

int GameSession::End(std::ostream& err) {
    if (!_started) return app::ExitOk;
    _started = false;
    Application::Quit();  // closing the window is the app being paused: pause handlers save
    // Checked only after Quit, because the pause handlers it runs are what write the save.
    if (const auto& failure = InternalSaveHandler::LastWriteFailure()) {
        err << "seaside-viewer: the game could not be saved when the window closed: " << *failure << '\n';
        return app::ExitFailure;
    }
    return app::ExitOk;
}

}  // namespace seaside::viewer
