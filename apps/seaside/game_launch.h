#pragma once
// Launching the game, as every driver of it does (the headless runner, the viewer): the content
// is checked before anything runs, so broken content never touches saved data; the data folder is
// taken (one instance per folder); the content is opened and the start scene built; a save file
// that cannot be read stops the launch before anything is written over it. Problems are written
// to `err` after the program's name, and the exit code says what stopped it.
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/io/data_directory_lock.h"

namespace seaside::app {

struct LaunchSteps {
    // After the data folder is taken, before anything is read: ExitOk to go on, else the exit code
    // (its message written).
    std::function<int()> afterLock;
    // The build list as the content gives it, to be wrapped (e.g. to note the scenes that ran).
    std::function<std::vector<SceneEntry>(std::vector<SceneEntry>)> buildList;
};

// ExitOk when the start scene stands; `lock` then holds the data folder until it is reset.
int LaunchGame(const std::string& program, const std::string& contentDirectory, std::ostream& err,
               std::optional<DataDirectoryLock>& lock, const LaunchSteps& steps = {});

}  // namespace seaside::app
