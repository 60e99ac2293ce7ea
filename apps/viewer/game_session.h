#pragma once
// GameSession: the level as the viewer plays it, started and ended exactly as a headless run does:
// content checked before anything runs, one instance per data folder, the start scene built, and a
// save that cannot be read left alone. Ending it counts as the app being paused (pause handlers
// save), so the next start resumes the saved game.
#include <iosfwd>
#include <optional>

#include "apps/viewer/viewer_options.h"
#include "engine/io/data_directory_lock.h"

namespace seaside::viewer {

class GameSession {
public:
    // False with the messages written to `err` and the exit code to return.
    bool Start(const ViewerOptions& options, std::ostream& err, int& exitCode);
    // Pauses (saves) and tears the world down. Returns the exit code: a failed save is a failure.
    int End(std::ostream& err);
    bool Started() const { return _started; }

private:
    std::optional<DataDirectoryLock> _lock;
    bool _started = false;
};

}  // namespace seaside::viewer
