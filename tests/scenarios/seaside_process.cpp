/*
 * Starts the executable with posix_spawn, its standard output and error sent to two files in the
 * test's temporary folder, then waits for it to end and reads both files back. The file names
 * carry the test process's id, so each run overwrites the last one's output and only one child may
 * run at a time. The signalling variant polls the output file between the start and the wait.
 */
#include "scenarios/seaside_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "support/temp_folder.h"

extern char** environ;

namespace seaside::test {
namespace {

struct Child {
    pid_t pid = 0;
    std::string outPath, errPath;
};

Child Spawn(const std::vector<std::string>& args, const std::map<std::string, std::string>& extraEnvironment) {
    const std::string dir = ::testing::TempDir();
    const std::string tag = std::to_string(getpid());
    Child child{0, dir + "/seaside_out_" + tag + ".txt", dir + "/seaside_err_" + tag + ".txt"};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, child.outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, child.errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);

    std::vector<std::string> all{SEASIDE_EXECUTABLE};
    all.insert(all.end(), args.begin(), args.end());
    // These pointers lead into the strings of `all`, which must stay unchanged until the spawn;
    // the null ends the list.
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);

    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        const std::string key = entry.substr(0, entry.find('='));
        // An inherited entry is dropped when its key is overridden, so the child never sees both
        // values.
        if (!extraEnvironment.count(key)) env.push_back(entry);
    }
    for (const auto& [key, value] : extraEnvironment) env.push_back(key + "=" + value);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    const int spawned = posix_spawn(&child.pid, SEASIDE_EXECUTABLE, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(spawned, 0);
    if (spawned != 0) child.pid = 0;
    return child;
}

RunResult Wait(const Child& child) {
    int status = 0;
    if (child.pid != 0) waitpid(child.pid, &status, 0);
    // A child ended by a signal has no exit code and gives -1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadBytes(child.outPath), ReadBytes(child.errPath)};
}

}  // namespace

RunResult RunSeaside(const std::vector<std::string>& args, const std::map<std::string, std::string>& extraEnvironment) {
    return Wait(Spawn(args, extraEnvironment));
}

RunResult RunSeasideAndSignal(const std::vector<std::string>& args, const std::string& waitFor, int signal) {
    const Child child = Spawn(args, {});
    // Polls the output, not a clock: the signal goes once the run has shown it is under way.
    while (child.pid != 0 && ReadBytes(child.outPath).find(waitFor) == std::string::npos) {
        siginfo_t info{};
        // WNOWAIT leaves an ended child unreaped, so its pid stays valid for kill and Wait can
        // still collect its status. While it runs, si_pid stays 0.
        if (waitid(P_PID, static_cast<id_t>(child.pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid != 0)
            break;  // it ended first
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (child.pid != 0) kill(child.pid, signal);
    return Wait(child);
}

}  // namespace seaside::test
