// A content file that is not a regular file (a pipe nobody writes to, a link to an endless device,
// a folder) or that is too large is reported as what it is and never read: validation must not
// wait for ever or fill the memory.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "content_fixture.h"
#include "engine/content/content_validator.h"
#include "engine/content/json_document.h"

namespace seaside::test {
namespace {

namespace fs = std::filesystem;

class ContentFileKindsTest : public ContentTest {};

TEST_F(ContentFileKindsTest, OnlyRegularFilesOfBoundedSizeAreRead) {
    const std::string TooLarge =
        "\"scenes/start.json\" is 16777217 bytes, more than the limit of 16777216 for a content file";
    const struct {
        const char* name;
        std::function<void(const std::string& path)> make;
        std::vector<std::string> expected;
    } cases[] = {
        {"pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         {"build.json:/scenes/0: \"scenes/start.json\" is not a regular file"}},
        {"link to /dev/zero", [](const std::string& p) { fs::create_symlink("/dev/zero", p); },
         {"build.json:/scenes/0: \"scenes/start.json\" is not a regular file"}},
        {"folder", [](const std::string& p) { fs::create_directory(p); },
         {"build.json:/scenes/0: \"scenes/start.json\" is not a regular file"}},
        // Named where the build list refers to it, and by the check of every file in the folder.
        {"too large",
         [](const std::string& p) { fs::resize_file(p, JsonDocument::MaxFileBytes + 1); },
         {"build.json:/scenes/0: " + TooLarge, "scenes/start.json:: " + TooLarge}},
    };
    for (const auto& c : cases) {
        TempContent dir;
        dir.Write("build.json", R"({"scenes": ["scenes/start.json"]})");
        dir.Write("scenes/start.json", R"({"objects": []})");
        const std::string scene = dir.Dir() + "/scenes/start.json";
        if (std::string(c.name) != "too large") fs::remove(scene);
        c.make(scene);
        std::vector<std::string> lines;
        for (const ContentError& e : ValidateContent(dir.Dir())) lines.push_back(e.ToString());
        EXPECT_EQ(lines, c.expected) << c.name;
    }
}

}  // namespace
}  // namespace seaside
