// Malformed input given to the executable: each row is a command line, or a copy of the real content
// with one file changed, run against a data folder that already holds a save and preferences. Every
// row expects its exit code and one line of the report, and the data folder exactly as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/content/content.h"
#include "engine/io/json.h"
#include "scenarios/seaside_process.h"
#include "support/temp_folder.h"

namespace seaside {
namespace {

namespace fs = std::filesystem;

constexpr int ExitUsage = 2;
constexpr int ExitContent = 3;

const std::string KeptSave = "{\n  \"kept\": true\n}";
const std::string KeptPreferences = "{\n  \"f_dbVersionCode\": \"1\"\n}";

// A scene whose only root holds objects nested `depth` deep through their children.
std::string DeepScene(int depth) {
    std::string text = R"({"objects": [)";
    for (int i = 0; i < depth; ++i) text += R"({"name": "Level", "children": [)";
    for (int i = 0; i < depth; ++i) text += "]}";
    return text + "]}";
}

struct MalformedRow {
    const char* name;
    // Arguments before the data folder's; "{content}" stands for the changed copy of the content.
    std::vector<std::string> args;
    const char* file = nullptr;                 // content file changed in the copy
    std::function<void(Json&)> edit;            // how its JSON changes, or
    std::string text;                           // the bytes that replace it
    int exitCode;
    const char* expected;                       // a line (or the start of one) of the error output
};

std::vector<MalformedRow> Rows() {
    return {
        // The command line.
        {"ContentWithoutValue", {"--content"}, nullptr, nullptr, "", ExitUsage,
         "seaside: --content needs a value"},
        {"ContentTakingTheNextOption", {"--content", "--frames", "5"}, nullptr, nullptr, "", ExitUsage,
         "seaside: --content needs a value, not the option '--frames'"},
        {"FramesTakingTheNextOption", {"--frames", "--content", "{content}"}, nullptr, nullptr, "",
         ExitUsage, "seaside: --frames needs a value, not the option '--content'"},
        {"FramesNotANumber", {"--frames", "1e3"}, nullptr, nullptr, "", ExitUsage,
         "seaside: --frames needs a whole number of frames (0 or more), not '1e3'"},
        {"UnknownOption", {"--fast"}, nullptr, nullptr, "", ExitUsage, "seaside: unknown option '--fast'"},
        // The content.
        {"SceneIndexOutsideTheBuildList", {"--content", "{content}"}, "scenes/start.json",
         [](Json& j) { j["objects"][2]["components"][0]["fields"]["_startSceneIndex"] = 99; }, "", ExitContent,
         "scenes/start.json:/objects/2/components/0: _startSceneIndex 99 is not a scene of the build list, which "
         "has 2 scenes"},
        {"SceneIndexOfTheStartSceneItself", {"--content", "{content}"}, "scenes/start.json",
         [](Json& j) { j["objects"][2]["components"][0]["fields"]["_startSceneIndex"] = 0; }, "", ExitContent,
         "scenes/start.json:/objects/2/components/0/fields/_startSceneIndex: expected a value from 1 to 1000, "
         "found 0"},
        {"TweenCapacityBeyondItsRange", {"--content", "{content}"}, "assets/settings/game_settings.json",
         [](Json& j) { j["fields"]["TweensCapacity"] = 2000000000; }, "", ExitContent,
         "assets/settings/game_settings.json:/fields/TweensCapacity: expected a value from 1 to 200000, found "
         "2000000000"},
        {"IntegerBeyondItsType", {"--content", "{content}"}, "assets/settings/game_settings.json",
         [](Json& j) { j["fields"]["TargetFps"] = 3000000000; }, "", ExitContent,
         "assets/settings/game_settings.json:/fields/TargetFps: expected integer from -2147483648 to 2147483647, "
         "found 3000000000"},
        {"NumberBeyondADouble", {"--content", "{content}"}, "assets/economy/money.json", nullptr,
         "{\"type\": \"Resource\", \"fields\": {\"_startingAmount\": 1e999}}", ExitContent,
         "assets/economy/money.json:/fields/_startingAmount: invalid JSON at line 1, column 52: number overflow "
         "parsing '1e999'"},
        {"FileOfSixBytes", {"--content", "{content}"}, "assets/economy/money.json", nullptr, "D1e309", ExitContent,
         "assets/economy/money.json:: invalid JSON at line 1, column 1: syntax error while parsing value - "
         "invalid literal"},
        {"ChildrenNestedTwentyThousandDeep", {"--content", "{content}"}, "scenes/gameplay.json",
         nullptr, DeepScene(20000), ExitContent,
         "scenes/gameplay.json:/objects/0/children/0/children/0/"},
    };
}

class MalformedInputTest : public ::testing::TestWithParam<MalformedRow> {
protected:
    void SetUp() override {
        fs::create_directories(data);
        test::WriteBytes((data / "SaveData").string(), KeptSave);
        test::WriteBytes((data / "preferences.json").string(), KeptPreferences);
    }

    // A copy of the real content with the row's change.
    void PrepareContent(const MalformedRow& row) const {
        fs::copy(Content::DefaultDirectory(), content, fs::copy_options::recursive);
        if (!row.file) return;
        const std::string path = (content / row.file).string();
        if (!row.edit) {
            test::WriteBytes(path, row.text);
            return;
        }
        Json json = Json::parse(test::ReadBytes(path));
        row.edit(json);
        test::WriteBytes(path, json.dump(2));
    }

    std::vector<std::string> DataFolderNames() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(data)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    test::TempFolder temp;
    const fs::path data = fs::path(temp.Path()) / "data";
    const fs::path content = fs::path(temp.Path()) / "content";
};

TEST_P(MalformedInputTest, ExitsWithItsCodeAndMessageAndLeavesTheDataFolderAsItWas) {
    const MalformedRow& row = GetParam();
    PrepareContent(row);
    std::vector<std::string> args;
    for (const std::string& a : row.args) args.push_back(a == "{content}" ? content.string() : a);
    args.insert(args.end(), {"--data-dir", data.string()});

    const test::RunResult run = test::RunSeaside(args);
    EXPECT_EQ(run.exitCode, row.exitCode) << run.err;
    EXPECT_NE(run.err.find(row.expected), std::string::npos) << run.err;
    EXPECT_EQ(DataFolderNames(), (std::vector<std::string>{"SaveData", "preferences.json"}));
    EXPECT_EQ(test::ReadBytes((data / "SaveData").string()), KeptSave);
    EXPECT_EQ(test::ReadBytes((data / "preferences.json").string()), KeptPreferences);
}

INSTANTIATE_TEST_SUITE_P(Table, MalformedInputTest, ::testing::ValuesIn(Rows()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace seaside
