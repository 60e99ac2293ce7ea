// The executable when saved data cannot be read or written, when another instance holds the data
// folder, and when the level cannot be reached: each row gives the exit code and the message it
// expects, and what must be left on disk.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/content/content.h"
#include "engine/io/data_directory_lock.h"
#include "engine/io/json.h"
#include "scenarios/seaside_process.h"
#include "support/temp_folder.h"

namespace seaside {
namespace {

namespace fs = std::filesystem;

constexpr const char* GoodSave = "{\n  \"customers_served\": true\n}";
// The version code of the real start scene, so the save above is of the current layout.
constexpr const char* Preferences = "{\n  \"f_dbVersionCode\": \"1\"\n}";

struct FaultCase {
    const char* name;
    bool needsPermissions;  // file modes do not stop root
    // Prepares the temporary folder; returns the arguments after "--frames 30" (with --data-dir).
    std::function<std::vector<std::string>(const fs::path& temp)> prepare;
    int exitCode;
    const char* message;  // part of the error output
    std::function<void(const fs::path& temp)> leftOnDisk;
    bool heldByAnotherInstance = false;  // the data folder is locked while the executable runs
};

void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }

std::vector<std::string> DataDir(const fs::path& folder) { return {"--data-dir", folder.string()}; }

std::vector<std::string> NamesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

fs::path WriteSaveFolder(const fs::path& temp) {
    const fs::path folder = temp / "data";
    fs::create_directories(folder);
    test::WriteBytes((folder / "SaveData").string(), GoodSave);
    test::WriteBytes((folder / "preferences.json").string(), Preferences);
    return folder;
}

void ExpectSaveUntouched(const fs::path& temp) {
    EXPECT_EQ(test::ReadBytes((temp / "data" / "SaveData").string()), GoodSave);
    EXPECT_EQ(test::ReadBytes((temp / "data" / "preferences.json").string()), Preferences);
    EXPECT_EQ(NamesIn(temp / "data"), (std::vector<std::string>{"SaveData", "preferences.json"})) << "no copies";
}

// The real content with the start scene pointing at a scene that is not in the build list.
// A copy of the level whose start scene has no scene loader: it validates, but never reaches gameplay.
fs::path ContentWithoutSceneLoader(const fs::path& temp) {
    const fs::path content = temp / "content";
    fs::copy(Content::DefaultDirectory(), content, fs::copy_options::recursive);
    const std::string path = (content / "scenes" / "start.json").string();
    std::string scene = test::ReadBytes(path);
    const std::string loader = R"({ "type": "GameplaySceneLoader", "fields": { "_startSceneIndex": 1 } })";
    const std::size_t at = scene.find(loader);
    if (at == std::string::npos) throw std::runtime_error("the start scene has no scene loader to remove");
    scene.erase(at, loader.size());
    test::WriteBytes(path, scene);
    return content;
}

class SaveFaultsTest : public ::testing::TestWithParam<FaultCase> {
protected:
    void TearDown() override {
        // Modes changed by a row must not stop the folder from being removed.
        for (const auto& entry : fs::recursive_directory_iterator(temp.Path()))
            ::chmod(entry.path().c_str(), 0755);
    }
    test::TempFolder temp;
};

TEST_P(SaveFaultsTest, ExitsWithItsCodeAndMessageAndLeavesTheDiskAsExpected) {
    const FaultCase& c = GetParam();
    if (c.needsPermissions && ::geteuid() == 0) GTEST_SKIP() << "file modes do not stop root";
    const fs::path folder = temp.Path();
    std::vector<std::string> arguments = {"--frames", "30"};
    const std::vector<std::string> prepared = c.prepare(folder);
    arguments.insert(arguments.end(), prepared.begin(), prepared.end());

    std::optional<DataDirectoryLock> otherInstance;
    if (c.heldByAnotherInstance) {
        std::string problem;
        otherInstance = DataDirectoryLock::Acquire((folder / "data").string(), problem);
        ASSERT_TRUE(otherInstance) << problem;
    }
    const test::RunResult run = test::RunSeaside(arguments);
    for (const auto& entry : fs::recursive_directory_iterator(folder)) ::chmod(entry.path().c_str(), 0755);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    c.leftOnDisk(folder);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SaveFaultsTest,
    ::testing::Values(
        FaultCase{"DataDirNamesAFile", false,
                  [](const fs::path& temp) {
                      test::WriteBytes((temp / "file").string(), "not a folder");
                      return DataDir(temp / "file");
                  },
                  1, "seaside: the game could not be saved at the end of the run: Writing ",
                  [](const fs::path& temp) { EXPECT_EQ(test::ReadBytes((temp / "file").string()), "not a folder"); }},
        FaultCase{"ReadOnlyDataFolder", true,
                  [](const fs::path& temp) {
                      const fs::path folder = WriteSaveFolder(temp);
                      ::chmod(folder.c_str(), 0555);
                      return DataDir(folder);
                  },
                  1, "seaside: the game could not be saved at the end of the run:",
                  [](const fs::path& temp) {
                      EXPECT_EQ(test::ReadBytes((temp / "data" / "SaveData").string()), GoodSave);
                  }},
        FaultCase{"SaveDataIsAFolder", false,
                  [](const fs::path& temp) {
                      const fs::path folder = temp / "data";
                      fs::create_directories(folder / "SaveData");
                      test::WriteBytes((folder / "SaveData" / "inside").string(), "x");
                      return DataDir(folder);
                  },
                  1, "cannot be read (read ",
                  [](const fs::path& temp) {
                      EXPECT_EQ(test::ReadBytes((temp / "data" / "SaveData" / "inside").string()), "x");
                      EXPECT_EQ(NamesIn(temp / "data"), std::vector<std::string>{"SaveData"});
                  }},
        FaultCase{"SaveDataWithoutReadPermission", true,
                  [](const fs::path& temp) {
                      const fs::path folder = WriteSaveFolder(temp);
                      ::chmod((folder / "SaveData").c_str(), 0200);
                      return DataDir(folder);
                  },
                  1, "Permission denied); nothing was run and nothing was changed", ExpectSaveUntouched},
        FaultCase{"SecondInstance", false, [](const fs::path& temp) { return DataDir(WriteSaveFolder(temp)); }, 1,
                  "is in use by another instance of the game; nothing was run", ExpectSaveUntouched, true},
        FaultCase{"StartSceneWithoutItsLoader", false,
                  [](const fs::path& temp) {
                      std::vector<std::string> arguments = DataDir(WriteSaveFolder(temp));
                      arguments.insert(arguments.end(), {"--content", ContentWithoutSceneLoader(temp).string()});
                      return arguments;
                  },
                  1, "seaside: the run never left the start scene",
                  [](const fs::path& temp) {
                      const JsonParseResult save = ParseJson(test::ReadBytes((temp / "data" / "SaveData").string()));
                      ASSERT_TRUE(save.ok()) << save.error;
                      EXPECT_EQ(save.value["customers_served"], true) << "what was saved is still there";
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace seaside
