// Files: whole-file text I/O, folders, paths, and how every failure is reported.
#include "engine/io/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/core/log.h"
#include "engine/io/atomic_write.h"
#include "support/temp_folder.h"

namespace seaside {
namespace {

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetConsoleEnabled(false); }
    test::TempFolder folder;
    // The capture lives as long as the test, so messages from several calls add up until Clear is
    // called.
    LogCapture log;
};

TEST_F(FilesTest, WriteReplacesTheWholeFileAndLeavesNoTemporary) {
    const std::string path = folder / "SaveData";
    // The first text is longer on purpose. Overwriting in place without cutting the file would
    // leave "shorth longer first content".
    ASSERT_TRUE(Files::WriteText(path, "a much longer first content"));
    ASSERT_TRUE(Files::WriteText(path, "short"));

    EXPECT_TRUE(Files::Exists(path));
    EXPECT_EQ(Files::ReadText(path), "short");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"SaveData"});
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(FilesTest, BinaryAndEmptyContentSurviveUnchanged) {
    // The length is given because the text starts with a zero byte, and a plain C string would end
    // there. The bytes also include a CR LF pair, which a text mode conversion could change, and
    // 0xff, which is not valid UTF-8.
    const std::string bytes("\0\xff\r\n\x7f", 5);
    ASSERT_TRUE(Files::WriteText(folder / "bin", bytes));
    EXPECT_EQ(Files::ReadText(folder / "bin"), bytes);
    ASSERT_TRUE(Files::WriteText(folder / "bin", ""));
    // An empty file reads as an empty text, which is not the same as the empty optional a failed
    // read returns.
    EXPECT_EQ(Files::ReadText(folder / "bin"), "");
}

TEST_F(FilesTest, CreatesMissingFoldersWithTheirParents) {
    const std::string nested = folder / "a/b/c";
    ASSERT_TRUE(Files::CreateDirectories(nested));
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    EXPECT_TRUE(Files::CreateDirectories(nested));  // already there
    // The folder has to be created first, because WriteText does not create missing folders and
    // reports an error instead.
    EXPECT_TRUE(Files::WriteText(Files::Combine(nested, "f"), "x"));
}

TEST_F(FilesTest, DeletingAMissingFileIsNoError) {
    EXPECT_TRUE(Files::Delete(folder / "never-written"));
    ASSERT_TRUE(Files::WriteText(folder / "f", "x"));
    EXPECT_TRUE(Files::Delete(folder / "f"));
    EXPECT_FALSE(Files::Exists(folder / "f"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

// Each failure returns false (or none) and logs one error that names the path.
TEST_F(FilesTest, ReportsFailuresWithThePath) {
    const std::string regular = folder / "plain";
    ASSERT_TRUE(Files::WriteText(regular, "x"));
    const std::string underFile = regular + "/inside";
    const std::string missingFolder = folder / "missing/f";

    struct Case {
        const char* name;
        // Calls with different results are brought down to one bool: a read counts as successful
        // when its optional holds a value.
        std::function<bool()> call;
        std::string path;
    };
    // The failures come from the shape of the tree, such as a file where a folder is needed, and
    // not from permissions, so they also occur for a privileged user.
    const Case cases[] = {
        {"write under a regular file", [&] { return Files::WriteText(underFile, "x"); }, underFile},
        {"write into a missing folder", [&] { return Files::WriteText(missingFolder, "x"); }, missingFolder},
        {"read a missing file", [&] { return Files::ReadText(folder / "nope").has_value(); },
         folder / "nope"},
        {"read a folder", [&] { return Files::ReadText(folder.Path()).has_value(); }, folder.Path()},
        {"create a folder under a file", [&] { return Files::CreateDirectories(underFile); }, underFile},
        {"create a folder over a file", [&] { return Files::CreateDirectories(regular); }, regular},
        {"delete a folder", [&] { return Files::Delete(folder.Path()); }, folder.Path()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is emptied for each case, so the single error counted below belongs to this
        // call.
        log.Clear();
        EXPECT_FALSE(c.call());
        // This is a fatal check because the next line reads the first entry, which would not exist
        // if nothing was logged.
        ASSERT_EQ(log.Count(LogLevel::Error), 1u);
        EXPECT_NE(log.Entries()[0].message.find(c.path), std::string::npos) << log.Entries()[0].message;
    }
    // Several of the failing calls were aimed at or below this file, and its content must have
    // survived them.
    EXPECT_EQ(Files::ReadText(regular), "x");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"plain"});  // no temporaries left behind
}

TEST_F(FilesTest, WritingCleansTemporariesOfEarlierInterruptedWritesOfTheSameFile) {
    // The first two names fit the pattern for SaveData and are removed. "SaveData.tmp-notes" has
    // no numbers and "Other.tmp-1-1" belongs to another file, so both must stay.
    for (const char* name :
         {"SaveData.tmp-999-1", "SaveData.tmp-1-22", "SaveData.tmp-notes", "Other.tmp-1-1"}) {
        test::WriteBytes(folder / name, "stale");
    }
    ASSERT_TRUE(Files::WriteText(folder / "SaveData", "new"));
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"Other.tmp-1-1", "SaveData", "SaveData.tmp-notes"}));
}

TEST(TemporaryNameTest, RecognisesOnlyTemporariesOfTheGivenFile) {
    struct Case {
        const char* name;
        bool isTemporary;
    };
    // A temporary is the full file name, then ".tmp-", a number, "-" and another number. Both
    // numbers need at least one digit, so "tmp--0" and "tmp-1-" are refused. A looser match would
    // let a write delete files it did not create.
    const Case cases[] = {
        {"SaveData.tmp-12-0", true},  {"SaveData.tmp-1-123", true}, {"SaveData.tmp-12", false},
        {"SaveData.tmp--0", false},   {"SaveData.tmp-a-1", false},  {"SaveData.tmp-1-", false},
        {"SaveData2.tmp-1-1", false}, {"SaveData", false},          {"Save.tmp-1-1", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsTemporaryOf(c.name, "SaveData"), c.isTemporary) << c.name;
    // This ties the two functions together: if the names made here stopped matching the pattern,
    // leftovers of interrupted writes would no longer be found.
    EXPECT_TRUE(IsTemporaryOf(Files::FileNameOf(MakeTemporaryPath("/x/SaveData")), "SaveData"));
    // Two calls for one target give different names, so two writes of the same file do not share a
    // temporary.
    EXPECT_NE(MakeTemporaryPath("/x/SaveData"), MakeTemporaryPath("/x/SaveData"));
}

TEST(PathTest, CombinesAndSplitsPaths) {
    // A separator is added only where one is missing, an empty part adds nothing, and an absolute
    // second path replaces the first.
    EXPECT_EQ(Files::Combine("a", "b"), "a/b");
    EXPECT_EQ(Files::Combine("a/", "b"), "a/b");
    EXPECT_EQ(Files::Combine("", "b"), "b");
    EXPECT_EQ(Files::Combine("a", ""), "a");
    EXPECT_EQ(Files::Combine("a", "/abs"), "/abs");
    EXPECT_EQ(Files::DirectoryOf("a/b/c.txt"), "a/b");
    // The root keeps its slash. Cutting it off would give an empty text, which stands for a path
    // with no folder part, as in the next line.
    EXPECT_EQ(Files::DirectoryOf("/c.txt"), "/");
    EXPECT_EQ(Files::DirectoryOf("c.txt"), "");
    EXPECT_EQ(Files::FileNameOf("a/b/c.txt"), "c.txt");
    EXPECT_EQ(Files::FileNameOf("c.txt"), "c.txt");
}

}  // namespace
}  // namespace seaside
