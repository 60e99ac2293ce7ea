// Atomic replacement: whatever step a write is cut off at, and however a writing process dies, the
// file holds the complete old or the complete new content.
#include "engine/io/atomic_write.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ostream>
#include <random>
#include <thread>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "support/temp_folder.h"
#include "test_file_systems.h"

namespace seaside {
namespace {

using test::InterruptingFileSystem;
using test::WriteStep;
using Mode = InterruptingFileSystem::Mode;

bool HasTemporaries(const test::TempFolder& folder, const std::string& target) {
    for (const std::string& name : folder.Names()) {
        if (IsTemporaryOf(name, target)) return true;
    }
    return false;
}

struct InterruptCase {
    WriteStep step;
    Mode mode;
};

std::string CaseName(const InterruptCase& c) {
    if (c.step == WriteStep::None) return "Uninterrupted";
    return std::string(c.mode == Mode::Crash ? "CrashAt" : "FailAt") + test::Name(c.step);
}
void PrintTo(const InterruptCase& c, std::ostream* out) {
    *out << CaseName(c);
}

class AtomicWriteInterruptTest : public ::testing::TestWithParam<InterruptCase> {
protected:
    void SetUp() override { Log::SetConsoleEnabled(false); }
    test::TempFolder folder;
    const std::string path = folder / "SaveData";
    const std::string oldText = "{\n  \"coins\": 10\n}";
    const std::string newText = "{\n  \"coins\": 99,\n  \"fish\": [1, 2, 3, 4, 5, 6, 7, 8]\n}";
};

TEST_P(AtomicWriteInterruptTest, LeavesTheOldOrTheNewContent) {
    const auto [step, mode] = GetParam();
    ASSERT_TRUE(Files::WriteText(path, oldText));

    bool reportedOk;
    {
        InterruptingFileSystem interrupting(step, mode);
        reportedOk = WriteFileAtomically(interrupting, path, newText).ok;
        EXPECT_EQ(interrupting.Interrupted(), step != WriteStep::None);
    }

    // Until the rename the target is untouched; from the rename on it is the new content.
    const bool renamed = step > WriteStep::Rename;
    EXPECT_EQ(test::ReadBytes(path), renamed ? newText : oldText);
    EXPECT_EQ(reportedOk, step == WriteStep::None);
    if (mode == Mode::Fail) {
        EXPECT_FALSE(HasTemporaries(folder, "SaveData")) << "a failed write cleans up after itself";
    }

    // The next (uninterrupted) write removes whatever a crash left behind.
    ASSERT_TRUE(Files::WriteText(path, "{}"));
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"SaveData"});
    EXPECT_EQ(test::ReadBytes(path), "{}");
}

std::vector<InterruptCase> AllInterruptions() {
    std::vector<InterruptCase> cases;
    for (Mode mode : {Mode::Crash, Mode::Fail}) {
        for (WriteStep step : {WriteStep::Open, WriteStep::Write, WriteStep::Sync, WriteStep::Close,
                               WriteStep::Rename, WriteStep::SyncFolder}) {
            cases.push_back({step, mode});
        }
    }
    cases.push_back({WriteStep::None, Mode::Crash});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Steps, AtomicWriteInterruptTest, ::testing::ValuesIn(AllInterruptions()),
                         [](const auto& info) { return CaseName(info.param); });

// One of a few documents of different sizes; each carries its own check (size and fill agree).
std::string Document(int n) {
    Json doc = Json::object();
    doc["n"] = n;
    doc["fill"] = std::string(static_cast<std::size_t>(1000 + n * 40000), static_cast<char>('a' + n));
    return ToIndentedText(doc);
}

bool IsOneOfTheDocuments(const std::string& text, int count) {
    for (int n = 0; n < count; ++n) {
        if (text == Document(n)) return true;
    }
    return false;
}

// A child process rewrites the file in a loop and is killed at random moments.
TEST(AtomicWriteKillTest, AKilledWriterLeavesOneCompleteDocument) {
    Log::SetConsoleEnabled(false);
    test::TempFolder folder;
    const std::string path = folder / "SaveData";
    constexpr int DocumentCount = 6;
    std::vector<std::string> documents;
    for (int n = 0; n < DocumentCount; ++n) documents.push_back(Document(n));
    ASSERT_TRUE(Files::WriteText(path, documents[0]));

    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> delayMicroseconds(0, 20000);
    for (int round = 0; round < 25; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Only the synchronous path here: the parent's threads do not exist in the child.
            PosixFileSystem posix;
            for (int n = 1;; n = (n + 1) % DocumentCount) WriteFileAtomically(posix, path, documents[n]);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        const std::string text = test::ReadBytes(path);
        ASSERT_TRUE(IsOneOfTheDocuments(text, DocumentCount))
            << "round " << round << ": " << text.size() << " bytes, starting " << text.substr(0, 40);
        ASSERT_TRUE(ParseJson(text).ok());
    }

    ASSERT_TRUE(Files::WriteText(path, documents[0]));
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"SaveData"});
}

}  // namespace
}  // namespace seaside
