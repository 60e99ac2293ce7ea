// Reading only regular files of a bounded size: a pipe nobody writes to, a device behind a link,
// a folder or a file beyond the limit is refused at once with what it is, and the save store, the
// preferences and every other reader get the same answer because they all read through here.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/core/log.h"
#include "engine/io/file_system.h"
#include "engine/io/files.h"
#include "support/temp_folder.h"

namespace seaside {
namespace {

namespace fs = std::filesystem;

struct ReadCase {
    const char* name;
    std::function<void(const std::string& path)> make;  // puts something at path
    const char* error;                                   // empty: read; else part of the refusal
};

std::vector<ReadCase> Cases() {
    return {
        {"RegularFile", [](const std::string& p) { test::WriteBytes(p, "{}"); }, ""},
        {"LinkToARegularFile",
         [](const std::string& p) {
             test::WriteBytes(p + ".target", "{}");
             fs::create_symlink(p + ".target", p);
         },
         ""},
        {"Folder", [](const std::string& p) { fs::create_directory(p); }, "a folder, not a regular file"},
        {"PipeWithoutWriter", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         "a pipe, not a regular file"},
        {"LinkToAnEndlessDevice", [](const std::string& p) { fs::create_symlink("/dev/zero", p); },
         "a device, not a regular file"},
        {"FileBeyondTheLimit",
         [](const std::string& p) {
             // Sparse: as large as the limit allows plus one byte, without writing it.
             const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
             ASSERT_GE(fd, 0);
             ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(kMaxReadBytes) + 1), 0);
             ::close(fd);
         },
         "larger than the limit of 67108864 bytes"},
        {"FileAtTheLimit",
         [](const std::string& p) {
             const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
             ASSERT_GE(fd, 0);
             ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(kMaxReadBytes)), 0);
             ::close(fd);
         },
         ""},
    };
}

class FileReadLimitsTest : public ::testing::TestWithParam<ReadCase> {
protected:
    void SetUp() override { Log::SetConsoleEnabled(false); }
    test::TempFolder folder;
    LogCapture log;
};

TEST_P(FileReadLimitsTest, ReadsRegularFilesAndRefusesEverythingElseAtOnce) {
    const ReadCase& c = GetParam();
    const std::string path = folder / "SaveData";
    c.make(path);
    std::string text = "left over";
    const IoStatus status = CurrentFileSystem().ReadAll(path, text);
    if (*c.error == '\0') {
        EXPECT_TRUE(status.ok) << status.error;
        return;
    }
    EXPECT_FALSE(status.ok);
    EXPECT_NE(status.error.find(path), std::string::npos) << status.error;
    EXPECT_NE(status.error.find(c.error), std::string::npos) << status.error;
    EXPECT_TRUE(text.empty()) << "nothing is read";
    // Files, which the preferences read through, logs the same reason.
    EXPECT_EQ(Files::ReadText(path), std::nullopt);
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
}

INSTANTIATE_TEST_SUITE_P(Table, FileReadLimitsTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace seaside
