// A writer killed at random moments: the save file always holds one whole state that was written.
//
// The child program (crash_child/) loads the save, then writes state after state, alternating
// background and immediate writes. It is killed hundreds of times in a row, mostly a random moment
// after it has loaded (so the kill lands in its write loop, however slow its start is), sometimes
// during its start; after each kill the file must parse and equal the state of the step it names,
// and the steps never go back. Every new child also reads the file left by the killed one, as a
// restarted game would.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "crash_child/save_crash_states.h"
#include "engine/io/json.h"
#include "save_test_world.h"
#include "support/temp_folder.h"

extern char** environ;

namespace seaside {
namespace {

std::string ChildProgram() {
#ifdef SEASIDE_SAVE_CRASH_CHILD
    return SEASIDE_SAVE_CRASH_CHILD;
#else
    return std::string(SEASIDE_BINARY_DIR) + "/tests/game/persistence/crash_child/seaside_save_crash_child";
#endif
}

class SaveCrashTest : public ::testing::Test {
protected:
    struct Child {
        pid_t pid = -1;
        int output = -1;  // read end of the child's standard output
    };

    Child SpawnChild() const {
        const std::string program = ChildProgram();
        char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(_folder.c_str()), nullptr};
        int pipe[2];
        if (::pipe(pipe) != 0) return {};
        posix_spawn_file_actions_t actions;
        ::posix_spawn_file_actions_init(&actions);
        ::posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
        ::posix_spawn_file_actions_addclose(&actions, pipe[0]);
        Child child;
        if (::posix_spawn(&child.pid, program.c_str(), &actions, nullptr, argv, environ) != 0) child.pid = -1;
        ::posix_spawn_file_actions_destroy(&actions);
        ::close(pipe[1]);
        child.output = pipe[0];
        return child;
    }

    // Blocks until the child has loaded the save (or has died).
    static void WaitUntilReady(const Child& child) {
        char byte = 0;
        [[maybe_unused]] const ssize_t read = ::read(child.output, &byte, 1);
    }

    // Kills the child and reports whether it was still running (it never stops on its own early).
    static bool Kill(const Child& child) {
        ::kill(child.pid, SIGKILL);
        int status = 0;
        ::waitpid(child.pid, &status, 0);
        ::close(child.output);
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    std::string SavePath() const { return _folder + "/SaveData"; }

    // Polls the save until it holds a state after the given step (or a few seconds have passed).
    void WaitForStepAfter(int step) const {
        for (int i = 0; i < 5000; ++i) {
            const JsonParseResult parsed = ParseJson(test::ReadFileBytes(SavePath()));
            if (parsed.ok() && parsed.value.is_object() && parsed.value.contains("step") &&
                parsed.value["step"].get<int>() > step)
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    bool EntryExists(const std::string& marker) const {
        for (const auto& entry : std::filesystem::directory_iterator(_folder))
            if (entry.path().filename().string().find(marker) != std::string::npos) return true;
        return false;
    }
    bool DamagedCopyExists() const { return EntryExists(".damaged-"); }
    bool TemporaryExists() const { return EntryExists("SaveData.tmp"); }

    test::TempFolder _temp;
    const std::string _folder = _temp.Path();
};

TEST_F(SaveCrashTest, AKilledWriterAlwaysLeavesOneWholeStateBehind) {
    if (!std::filesystem::exists(ChildProgram()))
        GTEST_SKIP() << "child program not built: " << ChildProgram();

    // The first child runs until its first write has landed, so every later kill finds a file.
    const Child first = SpawnChild();
    ASSERT_GT(first.pid, 0);
    for (int i = 0; i < 10000 && !std::filesystem::exists(SavePath()); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(Kill(first));
    ASSERT_TRUE(std::filesystem::exists(SavePath()));

    std::mt19937 random(20240611);  // fixed: a failure can be replayed
    std::uniform_int_distribution<int> delayMicroseconds(0, 4000);
    std::bernoulli_distribution duringStart(0.2);
    int lastStep = 0;
    int cutWrites = 0;  // kills that left a write's temporary behind: they landed inside a write
    constexpr int Kills = 220;
    for (int kill = 0; kill < Kills; ++kill) {
        const Child child = SpawnChild();
        ASSERT_GT(child.pid, 0);
        if (!duringStart(random)) WaitUntilReady(child);
        // Every tenth child is let write a newer state first, so the states move on however slow
        // the children are (sanitizer builds start and write far slower).
        if (kill % 10 == 9) WaitForStepAfter(lastStep);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ASSERT_TRUE(Kill(child)) << "the child stopped on its own at kill " << kill;

        const JsonParseResult parsed = ParseJson(test::ReadFileBytes(SavePath()));
        ASSERT_TRUE(parsed.ok()) << "kill " << kill << ": " << parsed.error;
        ASSERT_TRUE(parsed.value.is_object());
        ASSERT_TRUE(parsed.value.contains("step")) << "kill " << kill;
        const int step = parsed.value["step"].get<int>();
        ASSERT_EQ(parsed.value, crash_child::State(step)) << "kill " << kill << " left a mixed state";
        ASSERT_GE(step, lastStep) << "kill " << kill << " brought back an older state";
        lastStep = step;
        if (TemporaryExists()) ++cutWrites;
    }
    RecordProperty("cut_writes", cutWrites);
    RecordProperty("last_step", lastStep);
    std::printf("%d of %d kills cut a write short; %d states written\n", cutWrites, Kills, lastStep);
    EXPECT_FALSE(DamagedCopyExists()) << "no start-up ever found a damaged file";
    EXPECT_GT(lastStep, 2) << "the children kept writing between the kills";
}

}  // namespace
}  // namespace seaside
