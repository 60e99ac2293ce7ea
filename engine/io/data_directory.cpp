/*
 * Picks the folder for persistent game data and builds paths inside it. An override kept in the
 * current world beats everything else; without one, the environment and the home folder are read
 * afresh and passed to Resolve, which applies the order of preference to its arguments alone.
 * FindInCommandLine only extracts the option's value, which takes effect once it is handed to
 * SetCommandLineOverride. The override is read and written under its mutex.
 */
#include "engine/io/data_directory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/io/files.h"

namespace seaside {
namespace {

struct OverrideState {
    std::mutex mutex;
    std::string commandLine;
};

// The override belongs to the world: a run that sets it leaves nothing behind for the next.
SEASIDE_WORLD_MODULE(OverrideState, WorldOrder::Io);

OverrideState& Override() { return World::Current().Module<OverrideState>(); }

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable becomes an empty string, so unset and empty are treated alike from here
    // on.
    return value ? std::string(value) : std::string();
}

std::string HomeFolder() {
    std::string home = Environment("HOME");
    if (!home.empty()) return home;
    // The entry lives in storage the C library may reuse; returning a std::string copies the
    // folder out.
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return {};
}

}  // namespace

std::string DataDirectory::Resolve(const std::string& commandLine, const std::string& environment,
                                   const std::string& xdgDataHome, const std::string& home) {
    if (!commandLine.empty()) return commandLine;
    if (!environment.empty()) return environment;
    // A relative value such as "data" is passed over and the home folder is tried next; "/x" gives
    // "/x/seaside".
    if (!xdgDataHome.empty() && xdgDataHome.front() == '/') return Files::Combine(xdgDataHome, AppFolderName);
    if (!home.empty()) return Files::Combine(Files::Combine(home, ".local/share"), AppFolderName);
    // Nowhere to go but the working folder; say so, a save there is easy to lose.
    Log::Warning("No home folder known; keeping game data in ./seaside");
    return AppFolderName;
}

std::string DataDirectory::Path() {
    std::string commandLine;
    {
        // Held only for the copy, so the environment lookups and Resolve's logging run without the
        // lock.
        std::lock_guard lock(Override().mutex);
        commandLine = Override().commandLine;
    }
    if (!commandLine.empty()) return commandLine;
    return Resolve({}, Environment(EnvironmentVariable), Environment("XDG_DATA_HOME"), HomeFolder());
}

std::string DataDirectory::FilePath(const std::string& fileName) {
    return Files::Combine(Path(), fileName);
}

bool DataDirectory::EnsureExists() {
    return Files::CreateDirectories(Path());
}

void DataDirectory::SetCommandLineOverride(std::string directory) {
    std::lock_guard lock(Override().mutex);
    Override().commandLine = std::move(directory);
}

std::string DataDirectory::CommandLineOverride() {
    std::lock_guard lock(Override().mutex);
    return Override().commandLine;
}

void DataDirectory::ClearCommandLineOverride() {
    SetCommandLineOverride({});
}

std::optional<std::string> DataDirectory::FindInCommandLine(int argc, const char* const* argv) {
    const std::string_view option = CommandLineOption;
    std::optional<std::string> found;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == option) {
            if (i + 1 >= argc) {
                // A value found earlier survives: "--data-dir a --data-dir" still returns "a".
                Log::Error(std::string(option) + " needs a folder; ignored");
                break;
            }
            // Takes the next argument whatever it looks like, and steps over it so that it is not
            // examined as an option itself.
            found = argv[++i];
        } else if (argument.size() > option.size() && argument.substr(0, option.size()) == option &&
                   argument[option.size()] == '=') {
            // The option has 10 characters, so "--data-dir=/x" yields "/x" from index 11;
            // "--data-dir=" yields an empty string, which as an override counts as not set.
            found = std::string(argument.substr(option.size() + 1));
        }
    }
    return found;  // the last one given wins, as usual for options
}

}  // namespace seaside
