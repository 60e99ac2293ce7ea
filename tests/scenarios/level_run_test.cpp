// The headless run of the real level: it leaves a valid save and preferences behind, reads them back
// on the next run, and refuses broken content without touching saved data.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/io/json.h"
#include "scenarios/seaside_process.h"
#include "support/temp_folder.h"

namespace seaside {
namespace {

namespace fs = std::filesystem;

// Launches the game as a process of its own and judges it by exit code, printed output and the
// files left in a temporary folder. One test chains two runs over the same folder and edits the
// save between them, so the second part needs the first run to have ended well. The other gives
// the process one broken start scene after another, beside a planted save that must survive byte
// for byte.
class LevelRunTest : public ::testing::Test {
protected:
    std::string SavePath() const { return (dataDir / "SaveData").string(); }
    test::TempFolder temp;
    // Must stay declared after temp: members are initialized in declaration order, and this path
    // is read from temp.
    const fs::path dataDir = temp.Path();
};

TEST_F(LevelRunTest, LeavesAValidSaveThatTheNextRunReadsBack) {
    const test::RunResult first = test::RunSeaside({"--frames", "120", "--data-dir", dataDir.string()});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_NE(first.out.find("Scenes: start -> gameplay"), std::string::npos) << first.out;

    const JsonParseResult save = ParseJson(test::ReadBytes(SavePath()));
    ASSERT_TRUE(save.error.empty()) << save.error;
    ASSERT_TRUE(save.value.is_object());
    const Json& gameData = save.value["gameData"];
    ASSERT_TRUE(gameData.is_object());
    // Together with the three lookups below, the size of 3 means that exactly these sections are
    // present and no other.
    EXPECT_EQ(gameData.size(), 3u);
    EXPECT_TRUE(gameData.contains("resourceData") && gameData.contains("statUpgradeData") &&
                gameData.contains("settingsData"));
    EXPECT_TRUE(fs::exists(dataDir / "preferences.json"));

    // A balance changed between runs is read at start and written back by the next run's save.
    Json edited = save.value;
    edited["gameData"]["resourceData"]["resources"]["money"] = 4321;
    edited["gameData"]["settingsData"]["booleans"]["music_enabled"] = false;
    {
        // The inner block closes the stream, so the edited save is completely on disk before the
        // second process starts.
        std::ofstream out(SavePath(), std::ios::trunc);
        out << ToIndentedText(edited);
    }
    const test::RunResult second = test::RunSeaside({"--frames", "30", "--data-dir", dataDir.string()});
    ASSERT_EQ(second.exitCode, 0) << second.err;
    const JsonParseResult again = ParseJson(test::ReadBytes(SavePath()));
    ASSERT_TRUE(again.error.empty()) << again.error;
    EXPECT_EQ(again.value["gameData"]["resourceData"]["resources"]["money"], 4321);
    EXPECT_EQ(again.value["gameData"]["settingsData"]["booleans"]["music_enabled"], false);
}

// The expected text is searched for as a substring, so it may stop early, as the dangling
// reference row does after the path. That path is the file, a colon and the JSON position:
// /objects/0/components/0 is the first component of the first object. Invalid JSON has no
// position, which leaves two colons in a row.
struct BrokenContent {
    const char* name;
    const char* startScene;  // the text of scenes/start.json
    const char* expected;    // one line of the report
};

TEST_F(LevelRunTest, BrokenContentExitsWithCodeThreeAndTouchesNoSavedData) {
    // Each row breaks one thing. "_autosave" differs from "_autoSave" only in case and still
    // counts as unknown, and the integer 1 is not accepted as a bool.
    const BrokenContent cases[] = {
        {"unknown type", R"({"objects": [{"name": "a", "components": [{"type": "NoSuchType"}]}]})",
         "scenes/start.json:/objects/0/components/0/type: unknown type \"NoSuchType\""},
        {"invalid JSON", "{\"objects\": [", "scenes/start.json:: invalid JSON at line 1"},
        {"unknown field",
         R"({"objects": [{"name": "a", "components": [{"type": "SaveManager", "fields": {"_autosave": true}}]}]})",
         "scenes/start.json:/objects/0/components/0/fields/_autosave: unknown field \"_autosave\" of SaveManager"},
        {"wrong value type",
         R"({"objects": [{"name": "a", "components": [{"type": "SaveManager", "fields": {"_autoSave": 1}}]}]})",
         "scenes/start.json:/objects/0/components/0/fields/_autoSave: expected bool, found integer"},
        {"dangling reference",
         R"({"objects": [{"name": "a", "components": [{"type": "GameSettingsInitializer",
             "fields": {"_settings": "asset:assets/missing.json"}}]}]})",
         "scenes/start.json:/objects/0/components/0/fields/_settings:"},
    };
    for (const BrokenContent& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path content = dataDir / "content";
        // Clears the previous row's files, so the process sees only this row's scene; in the first
        // round there is nothing to remove.
        fs::remove_all(content);
        fs::create_directories(content / "scenes");
        std::ofstream(content / "build.json") << R"({"scenes": ["scenes/start.json"]})";
        std::ofstream(content / "scenes" / "start.json") << c.startScene;
        const fs::path saves = dataDir / "saves";
        fs::create_directories(saves);
        // Written anew for each row. Comparing raw bytes afterwards also catches a save that was
        // merely reformatted. No preferences file is planted, so finding one means the run wrote
        // it.
        std::ofstream(saves / "SaveData") << "{\"kept\": true}";

        const test::RunResult run =
            test::RunSeaside({"--content", content.string(), "--data-dir", saves.string(), "--frames", "10"});
        EXPECT_EQ(run.exitCode, 3);
        EXPECT_NE(run.err.find(c.expected), std::string::npos) << run.err;
        EXPECT_EQ(test::ReadBytes((saves / "SaveData").string()), "{\"kept\": true}");
        EXPECT_FALSE(fs::exists(saves / "preferences.json"));
    }
}

}  // namespace
}  // namespace seaside
