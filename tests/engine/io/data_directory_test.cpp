// The data directory: command line over environment over XDG over the home folder.
#include "engine/io/data_directory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/core/log.h"
#include "support/temp_folder.h"

namespace seaside {
namespace {

// Resolve takes its four sources as arguments, so the order of precedence is tested without
// touching the process environment.
TEST(DataDirectoryTest, ChoosesTheFirstSourceThatIsSet) {
    struct Case {
        const char* name;
        const char* commandLine;
        const char* environment;
        const char* xdgDataHome;
        const char* home;
        const char* expected;
    };
    // The two overrides are used exactly as given, even when relative, while XDG gets "/seaside"
    // and home gets "/.local/share/seaside" appended. A relative XDG path is passed over and the
    // search goes on to home.
    const Case cases[] = {
        {"command line wins", "/cli", "/env", "/xdg", "/home/u", "/cli"},
        {"then the environment", "", "/env", "/xdg", "/home/u", "/env"},
        {"then XDG", "", "", "/xdg", "/home/u", "/xdg/seaside"},
        {"then home", "", "", "", "/home/u", "/home/u/.local/share/seaside"},
        {"a relative XDG is ignored", "", "", "rel/xdg", "/home/u", "/home/u/.local/share/seaside"},
        {"a trailing slash is not doubled", "", "", "/xdg/", "/home/u", "/xdg/seaside"},
        {"relative overrides are kept", "data", "", "", "/home/u", "data"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DataDirectory::Resolve(c.commandLine, c.environment, c.xdgDataHome, c.home), c.expected)
            << c.name;
    }
}

// The live path reads the process environment; the fixture restores it.
class DataDirectoryEnvironmentTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {DataDirectory::EnvironmentVariable, "XDG_DATA_HOME"}) {
            const char* value = std::getenv(name);
            // The value is copied because a later setenv may invalidate the pointer from getenv.
            // The empty optional keeps "was not set" apart from "was set to an empty text".
            saved.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
        }
    }
    void TearDown() override {
        // The override outlives a single test, so it is cleared here even if an assertion ended
        // the test early.
        DataDirectory::ClearCommandLineOverride();
        for (const auto& [name, value] : saved) {
            // A variable that was not set before has to be removed again. Setting it to an empty
            // text would leave a different environment behind.
            if (value) {
                ::setenv(name, value->c_str(), 1);
            } else {
                ::unsetenv(name);
            }
        }
    }
    std::vector<std::pair<const char*, std::optional<std::string>>> saved;
};

// Sources are added from weakest to strongest, and Path is asked after each one. A result
// remembered from an earlier call would fail at the next step.
TEST_F(DataDirectoryEnvironmentTest, CommandLineOverrideBeatsTheEnvironmentAndIsNotCreated) {
    test::TempFolder folder;
    ::setenv("XDG_DATA_HOME", (folder / "xdg").c_str(), 1);
    ::unsetenv(DataDirectory::EnvironmentVariable);
    EXPECT_EQ(DataDirectory::Path(), folder / "xdg/seaside");

    ::setenv(DataDirectory::EnvironmentVariable, (folder / "env").c_str(), 1);
    EXPECT_EQ(DataDirectory::Path(), folder / "env");

    DataDirectory::SetCommandLineOverride(folder / "cli");
    EXPECT_EQ(DataDirectory::Path(), folder / "cli");
    EXPECT_EQ(DataDirectory::FilePath("SaveData"), folder / "cli/SaveData");

    DataDirectory::ClearCommandLineOverride();
    EXPECT_EQ(DataDirectory::Path(), folder / "env");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{}) << "resolving creates nothing";

    // With the override cleared, the environment's folder is the current one, so that is the
    // folder created, not "cli" or "xdg".
    ASSERT_TRUE(DataDirectory::EnsureExists());
    EXPECT_TRUE(std::filesystem::is_directory(folder / "env"));
}

TEST(DataDirectoryCommandLineTest, FindsTheOptionInEitherSpelling) {
    Log::SetConsoleEnabled(false);
    struct Case {
        std::vector<const char*> arguments;
        std::optional<std::string> expected;
        std::size_t errors;
    };
    // The last occurrence wins, so "/a" then "/b" gives "/b". "--data-directory=/x" merely starts
    // like the option and is not taken for it. An option without a value gives none and logs one
    // error.
    const Case cases[] = {
        {{"seaside", "--data-dir", "/d"}, "/d", 0},
        {{"seaside", "--headless", "--data-dir=/e", "--frames", "10"}, "/e", 0},
        {{"seaside", "--data-dir", "/a", "--data-dir", "/b"}, "/b", 0},
        {{"seaside", "--headless"}, std::nullopt, 0},
        {{"seaside", "--data-directory=/x"}, std::nullopt, 0},
        {{"seaside", "--data-dir"}, std::nullopt, 1},
    };
    for (const Case& c : cases) {
        // A capture per case starts the count at zero, so errors from earlier rows do not add up.
        LogCapture log;
        // Unlike the argv given to main, this array has no null pointer after its last element. A
        // search that meets a trailing "--data-dir" must stop at the count.
        EXPECT_EQ(DataDirectory::FindInCommandLine(static_cast<int>(c.arguments.size()), c.arguments.data()),
                  c.expected)
            << c.arguments.back();
        EXPECT_EQ(log.Count(LogLevel::Error), c.errors) << c.arguments.back();
    }
}

}  // namespace
}  // namespace seaside
