// The runner's command line, parsed in process and end to end through the executable.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "apps/seaside/command_line.h"

extern char** environ;

namespace seaside::app {
namespace {

struct ParseCase {
    std::vector<std::string> args;
    std::string error;  // empty: accepted
};

TEST(CommandLineTest, AcceptsGoodArgumentsAndNamesWhatIsWrong) {
    const ParseCase cases[] = {
        {{}, ""},
        {{"--frames", "10", "--seed", "42", "--frame-time=0.02"}, ""},
        {{"--frames=0"}, ""},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "ten"}, "--frames needs a whole number of frames (0 or more), not 'ten'"},
        {{"--frames", "-3"}, "--frames needs a whole number of frames (0 or more), not '-3'"},
        {{"--frames", "1e3"}, "--frames needs a whole number of frames (0 or more), not '1e3'"},
        {{"--seed", "-1"}, "--seed needs a non-negative whole number, not '-1'"},
        {{"--frame-time", "0"}, "--frame-time needs a number of seconds above 0 and at most 1, not '0'"},
        {{"--content", ""}, "--content needs a directory"},
        {{"--help=yes"}, "--help takes no value"},
        {{"--fast"}, "unknown option '--fast'"},
        {{"frames"}, "unknown option 'frames'"},
    };
    for (const ParseCase& c : cases) {
        const ParseResult r = ParseCommandLine(c.args);
        EXPECT_EQ(r.error, c.error) << ::testing::PrintToString(c.args);
    }
    const Options o = ParseCommandLine({"--frames", "10", "--seed", "42", "--data-dir", "/tmp/x"}).options;
    EXPECT_EQ(o.frames, 10);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.dataDirectory, "/tmp/x");
}

struct RunResult {
    int exitCode;
    std::string out;
    std::string err;
};

RunResult RunSeaside(const std::vector<std::string>& args) {
    const std::string dir = ::testing::TempDir();
    const std::string outPath = dir + "/seaside_out.txt", errPath = dir + "/seaside_err.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> all{SEASIDE_EXECUTABLE};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    EXPECT_EQ(posix_spawn(&pid, SEASIDE_EXECUTABLE, &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    waitpid(pid, &status, 0);
    auto slurp = [](const std::string& path) {
        std::ifstream in(path);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    };
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(outPath), slurp(errPath)};
}

TEST(SeasideExecutableTest, HelpVersionAndUsageErrors) {
    const RunResult help = RunSeaside({"--help"});
    EXPECT_EQ(help.exitCode, ExitOk);
    EXPECT_NE(help.out.find("Usage: seaside"), std::string::npos);
    const RunResult version = RunSeaside({"--version"});
    EXPECT_EQ(version.exitCode, ExitOk);
    EXPECT_EQ(version.out.rfind("seaside ", 0), 0u);
    const RunResult bad = RunSeaside({"--frames", "x"});
    EXPECT_EQ(bad.exitCode, ExitUsage);
    EXPECT_NE(bad.err.find("seaside: --frames needs a whole number"), std::string::npos);
    EXPECT_NE(bad.err.find("Usage: seaside"), std::string::npos);
    EXPECT_EQ(RunSeaside({"--bogus"}).exitCode, ExitUsage);
}

}  // namespace
}  // namespace seaside::app
