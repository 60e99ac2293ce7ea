/*
 * Spawns the executable with stdout and stderr redirected to two files, waits for it to end, then
 * reads both files back whole. Files, unlike pipes, can't fill up and block the child while the
 * parent waits. Arguments and environment are assembled first as null-terminated pointer arrays.
 */
#include "scenarios/seaside_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/temp_folder.h"

extern char** environ;

namespace seaside::test {

RunResult RunSeaside(const std::vector<std::string>& args, const std::map<std::string, std::string>& extraEnvironment) {
    const std::string dir = ::testing::TempDir();
    // The process id keeps parallel test processes apart; later calls in one process reuse both
    // files, which O_TRUNC empties.
    const std::string tag = std::to_string(getpid());
    const std::string outPath = dir + "/seaside_out_" + tag + ".txt", errPath = dir + "/seaside_err_" + tag + ".txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);

    std::vector<std::string> all{SEASIDE_EXECUTABLE};
    all.insert(all.end(), args.begin(), args.end());
    // The pointers refer into the strings of all, so it must not change before the spawn.
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);

    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        const std::string key = entry.substr(0, entry.find('='));
        // With A=1 inherited and A mapped to 2, the child gets only A=2.
        if (!extraEnvironment.count(key)) env.push_back(entry);
    }
    for (const auto& [key, value] : extraEnvironment) env.push_back(key + "=" + value);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, SEASIDE_EXECUTABLE, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(spawned, 0);
    int status = 0;
    if (spawned == 0) waitpid(pid, &status, 0);
    // A child ended by a signal has no exit code and yields -1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadBytes(outPath), ReadBytes(errPath)};
}

}  // namespace seaside::test
