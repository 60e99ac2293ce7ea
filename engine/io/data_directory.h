#pragma once
// The app's persistent data directory: where the save file and the preference store live.
//
// Chosen, first match wins:
//   1. the folder given on the command line (`--data-dir DIR`, the app calls SetCommandLineOverride),
//   2. the environment variable SEASIDE_DATA_DIR,
//   3. $XDG_DATA_HOME/seaside (only an absolute XDG_DATA_HOME counts),
//   4. $HOME/.local/share/seaside (the home folder from the password database when HOME is unset).
// Empty values are skipped. The folder is not created at start: writers call EnsureExists() just
// before their first write.
#include <optional>
#include <string>

namespace seaside {

class DataDirectory {
public:
    static constexpr const char* EnvironmentVariable = "SEASIDE_DATA_DIR";
    static constexpr const char* CommandLineOption = "--data-dir";
    static constexpr const char* AppFolderName = "seaside";

    // The resolved folder (re-resolved on every call, so an override or the environment may change).
    static std::string Path();
    // Path() joined with a file name.
    static std::string FilePath(const std::string& fileName);
    // Creates the folder with its parents if missing; failures are logged.
    static bool EnsureExists();

    // The directory given on the command line: the current world's (a new world has none).
    static void SetCommandLineOverride(std::string directory);
    static void ClearCommandLineOverride();
    static std::string CommandLineOverride();
    // Finds `--data-dir DIR` or `--data-dir=DIR` in a command line; none if absent. A trailing
    // `--data-dir` without a value is logged and ignored.
    static std::optional<std::string> FindInCommandLine(int argc, const char* const* argv);

    // The rule above over explicit inputs (empty string: not set).
    static std::string Resolve(const std::string& commandLine, const std::string& environment,
                               const std::string& xdgDataHome, const std::string& home);
};

}  // namespace seaside
