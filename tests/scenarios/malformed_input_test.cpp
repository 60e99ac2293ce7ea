// Malformed input given to the executable: each row is a command line, or a copy of the real content
// with one file changed, run against a data folder that already holds a save and preferences. Every
// row expects its exit code and one line of the report, and the data folder exactly as it was. Also
// files given to the runner that it must neither write over nor wait for.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include <sys/stat.h>

#include "engine/content/content.h"
#include "engine/io/json.h"
#include "scenarios/seaside_process.h"
#include "support/temp_folder.h"

namespace seaside {
namespace {

namespace fs = std::filesystem;

// The rows expect 2 when the command line is refused, which includes a file named on it that may
// not be read or written, and 3 when the content folder fails its checks.
constexpr int ExitUsage = 2;
constexpr int ExitContent = 3;

// The save and preferences are compared byte for byte after each run, so a rewrite with the same
// values but other spacing also counts as a change.
const std::string KeptSave = "{\n  \"kept\": true\n}";
const std::string KeptPreferences = "{\n  \"f_dbVersionCode\": \"1\"\n}";

// A scene whose only root holds objects nested `depth` deep through their children.
std::string DeepScene(int depth) {
    // The scene is put together as text, so the test itself never builds or dumps a Json value
    // this deep. A depth of 1 gives {"objects": [{"name": "Level", "children": []}]}; each further
    // level nests one more object in the innermost children list.
    std::string text = R"({"objects": [)";
    for (int i = 0; i < depth; ++i) text += R"({"name": "Level", "children": [)";
    for (int i = 0; i < depth; ++i) text += "]}";
    return text + "]}";
}

struct MalformedRow {
    // Also the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    // Arguments before the data folder's; "{content}" stands for the changed copy of the content.
    std::vector<std::string> args;
    // Relative to the content folder. Null leaves the copy unchanged, as the command line rows
    // need.
    const char* file = nullptr;                 // content file changed in the copy
    // When this is set, the text below is ignored; when it is empty, the text replaces the whole
    // file.
    std::function<void(Json&)> edit;            // how its JSON changes, or
    std::string text;                           // the bytes that replace it
    int exitCode;
    const char* expected;                       // a line (or the start of one) of the error output
};

// The rows fill MalformedRow by position, so a new field must keep the order of the existing ones.
// The edits reach into start.json by index (object 2, component 0), so reordering that scene means
// changing both the edit and the path in the expected message. In the 1e999 row, column 52 is
// where the number starts: 51 characters stand before it. The row of deep nesting expects only the
// start of the path, so it does not fix the depth at which the loader gives up.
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

// A data folder that already holds a save and preferences, and a place for a copy of the content.
class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(data);
        test::WriteBytes((data / "SaveData").string(), KeptSave);
        test::WriteBytes((data / "preferences.json").string(), KeptPreferences);
    }

    // Directory order is unspecified, so the names are sorted before they are compared; capitals
    // sort first, which puts SaveData ahead of preferences.json. Listing the names also catches an
    // extra file left beside the two kept ones.
    std::vector<std::string> DataFolderNames() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(data)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Declared before the two paths, because members are initialised in order and both paths are
    // built from it.
    test::TempFolder temp;
    const fs::path data = fs::path(temp.Path()) / "data";
    const fs::path content = fs::path(temp.Path()) / "content";
};

// The parameter comes in through WithParamInterface rather than the base fixture, so
// DataFolderTest can also serve a plain TEST_F.
class MalformedInputTest : public DataFolderTest, public ::testing::WithParamInterface<MalformedRow> {
protected:
    // A copy of the real content with the row's change.
    void PrepareContent(const MalformedRow& row) const {
        // Each row works on its own full copy, so the real content is never changed and no row
        // sees another's edit.
        fs::copy(Content::DefaultDirectory(), content, fs::copy_options::recursive);
        if (!row.file) return;
        const std::string path = (content / row.file).string();
        // The bytes are written without parsing, which lets a row hold text that is not valid JSON
        // at all.
        if (!row.edit) {
            test::WriteBytes(path, row.text);
            return;
        }
        // The file is laid out anew by dump, so rows with an edit expect a JSON path in the
        // message and not a line or column.
        Json json = Json::parse(test::ReadBytes(path));
        row.edit(json);
        test::WriteBytes(path, json.dump(2));
    }
};

TEST_P(MalformedInputTest, ExitsWithItsCodeAndMessageAndLeavesTheDataFolderAsItWas) {
    const MalformedRow& row = GetParam();
    PrepareContent(row);
    std::vector<std::string> args;
    // The placeholder is replaced only when it is the whole argument, not inside a longer one.
    for (const std::string& a : row.args) args.push_back(a == "{content}" ? content.string() : a);
    // The data folder goes last on purpose: in the row with a lone --content, the next word is
    // --data-dir, which must not be taken as its value.
    args.insert(args.end(), {"--data-dir", data.string()});

    const test::RunResult run = test::RunSeaside(args);
    EXPECT_EQ(run.exitCode, row.exitCode) << run.err;
    // The expected text may stand anywhere in the error output, so other lines around it do not
    // fail the row.
    EXPECT_NE(run.err.find(row.expected), std::string::npos) << run.err;
    EXPECT_EQ(DataFolderNames(), (std::vector<std::string>{"SaveData", "preferences.json"}));
    EXPECT_EQ(test::ReadBytes((data / "SaveData").string()), KeptSave);
    EXPECT_EQ(test::ReadBytes((data / "preferences.json").string()), KeptPreferences);
}

// Files given to the runner that it must neither write over nor wait for: outputs naming what it
// reads or keeps, inputs that are no regular files, lines that cannot steer. "{data}" stands for
// the data folder, "{temp}" for a folder of the test's own.
struct FileRow {
    const char* name;
    std::vector<std::string> args;
    int exitCode;
    // Holds the same placeholders as the arguments, and is expanded in the same way before the
    // search.
    std::string expected;
};

// The save is named directly, by a detour through "..", and through a link, since all three reach
// the same file. The {tempname} row does the same for the tape: it leaves the folder and comes
// back in by name. 4294967296 is 2 to the power 32, which cut to 32 bits would be 0, a valid count
// that plays nothing.
std::vector<FileRow> FileRows() {
    const std::string script = "{temp}/walk.txt";
    return {
        {"ReportOverTheSave", {"--report", "{data}/SaveData"}, ExitUsage,
         "seaside: --report '{data}/SaveData' is the game's save file; write it somewhere else; nothing was run"},
        {"ReportOverTheSaveByAnotherPath", {"--report", "{data}/../data/./SaveData"}, ExitUsage, "is the game's save file"},
        {"ReportOverTheSaveThroughALink", {"--report", "{temp}/link-to-save"}, ExitUsage, "is the game's save file"},
        {"RecordOverThePreferences", {"--record", "{data}/preferences.json"}, ExitUsage,
         "is the game's preferences file"},
        {"ReportOverTheDataFolder", {"--report", "{data}"}, ExitUsage, "is the data folder"},
        {"ReportOverAKeptCopy", {"--report", "{data}/SaveData.damaged-1"}, ExitUsage,
         "is a copy of the save or preferences kept in the data folder"},
        {"RecordOverTheInputScript", {"--input-script", script, "--record", script}, ExitUsage,
         "is the file read by --input-script"},
        {"ReportOverTheTapeReplayed", {"--replay", "{temp}/t.tape", "--report", "{temp}/../" + std::string("{tempname}") + "/t.tape"},
         ExitUsage, "is the file read by --replay"},
        {"ReportAndRecordTheSameFile", {"--record", "{temp}/out", "--report", "{temp}/out"}, ExitUsage,
         "--report '{temp}/out' is also written by --record"},
        {"ReportIntoTheContent", {"--report", "{content}/scenes/report.json", "--content", "{content}"}, ExitUsage,
         "is inside the content folder"},
        {"ScriptThatIsAFolder", {"--input-script", "{temp}"}, ExitUsage,
         "seaside: --input-script: cannot read the file '{temp}' (read {temp}: a folder, not a regular file)"},
        {"ScriptThatIsAPipe", {"--input-script", "{temp}/pipe"}, ExitUsage, "a pipe, not a regular file"},
        {"ScriptThatIsEndless", {"--input-script", "{temp}/zero"}, ExitUsage, "a device, not a regular file"},
        {"TapeThatIsAPipe", {"--replay", "{temp}/pipe"}, ExitUsage,
         "seaside: --replay: cannot read the file '{temp}/pipe' (read {temp}/pipe: a pipe, not a regular file)"},
        {"FramesBeyondTheCounter", {"--frames", "4294967296"}, ExitUsage,
         "seaside: --frames '4294967296' is more than the most frames a run plays (2147483647)"},
        {"ScriptDirectionTooLarge", {"--input-script", "{temp}/far.txt"}, ExitUsage,
         "far.txt:1: a direction needs x and y between -1e+06 and 1e+06, found '1e20' '0'"},
        {"ScriptLineHugeAndBinary", {"--input-script", "{temp}/huge.txt"}, ExitUsage,
         "huge.txt:1: expected '<seconds> <x> <y>' or '<seconds> release', found '1 \\x00"},
    };
}

class MalformedFileTest : public DataFolderTest, public ::testing::WithParamInterface<FileRow> {
protected:
    // Replaces each placeholder wherever it occurs, searching from the start again after every
    // replacement. This ends only because no value contains its own placeholder. With a temp path
    // of /t/a, "{temp}/walk.txt" becomes "/t/a/walk.txt".
    std::string Expand(std::string text) const {
        for (const auto& [key, value] : {std::pair<std::string, std::string>{"{data}", data.string()},
                                         {"{tempname}", fs::path(temp.Path()).filename().string()},
                                         {"{temp}", temp.Path()},
                                         {"{content}", content.string()}})
            for (std::size_t at; (at = text.find(key)) != std::string::npos;) text.replace(at, key.size(), value);
        return text;
    }
    void PrepareFiles() const {
        fs::copy(Content::DefaultDirectory(), content, fs::copy_options::recursive);
        test::WriteBytes(temp / "walk.txt", "0 0 1\n");
        test::WriteBytes(temp / "far.txt", "0 1e20 0\n");
        // The zero byte is added as a string of one character, because inside a literal it would
        // end the text early. The line is then over five million bytes long.
        test::WriteBytes(temp / "huge.txt", "1 " + std::string(1, '\0') + std::string(5000000, 'x') + "\n");
        test::WriteBytes(temp / "t.tape", "seaside-input-tape 1\nseed 1\nframe-time 0.02\nframes 5\nsave none\n");
        // The link lies outside the data folder, so its path alone does not show that it leads to
        // the save.
        fs::create_symlink(data / "SaveData", temp / "link-to-save");
        // Reading this to its end would never finish, so the kind of file has to be checked first.
        fs::create_symlink("/dev/zero", temp / "zero");
        // Opening a pipe for reading normally blocks until a writer comes, and none does here. A
        // failed ASSERT leaves only this helper, not the test that called it, so it stands last.
        ASSERT_EQ(::mkfifo((temp / "pipe").c_str(), 0600), 0);
    }
};

// Many rows name the save or preferences as an output, so the byte comparison at the end also
// shows that the file was not emptied before the refusal.
TEST_P(MalformedFileTest, IsRefusedWithoutWaitingAndLeavesTheDataFolderAsItWas) {
    const FileRow& row = GetParam();
    PrepareFiles();
    std::vector<std::string> args;
    for (const std::string& a : row.args) args.push_back(Expand(a));
    // Five frames keep the run short should a row not be refused.
    args.insert(args.end(), {"--data-dir", data.string(), "--frames", "5"});
    // The row that tests --frames brings its own value, so the added pair is dropped again: six
    // arguments become four, ending with the data folder.
    if (row.args[0] == "--frames") args.resize(args.size() - 2);

    const test::RunResult run = test::RunSeaside(args);
    EXPECT_EQ(run.exitCode, row.exitCode) << run.err;
    // Only the first 2000 characters are printed on failure, as the output could hold the five
    // million byte line.
    EXPECT_NE(run.err.find(Expand(row.expected)), std::string::npos) << run.err.substr(0, 2000);
    EXPECT_LT(run.err.size(), 10000u) << "a huge input line is not quoted whole";
    EXPECT_EQ(DataFolderNames(), (std::vector<std::string>{"SaveData", "preferences.json"}));
    EXPECT_EQ(test::ReadBytes((data / "SaveData").string()), KeptSave);
    EXPECT_EQ(test::ReadBytes((data / "preferences.json").string()), KeptPreferences);
}

// Tests are named like
// Table/MalformedFileTest.IsRefusedWithoutWaitingAndLeavesTheDataFolderAsItWas/ReportOverTheSave,
// which is the form a filter needs to run a single row.
INSTANTIATE_TEST_SUITE_P(Table, MalformedFileTest, ::testing::ValuesIn(FileRows()),
                         [](const auto& info) { return std::string(info.param.name); });

// Zero frames checks what a launch checks and plays nothing: no errors, and the save as it was.
TEST_F(DataFolderTest, ZeroFramesPlaysNothingAndLeavesTheSaveAsItWas) {
    const test::RunResult run = test::RunSeaside({"--frames", "0", "--data-dir", data.string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // The notice is looked for in the standard output, since the error output has to stay empty.
    EXPECT_NE(run.out.find("Nothing was played (0 frames): the save was left as it is"), std::string::npos) << run.out;
    EXPECT_EQ(DataFolderNames(), (std::vector<std::string>{"SaveData", "preferences.json"}));
    EXPECT_EQ(test::ReadBytes((data / "SaveData").string()), KeptSave);
    EXPECT_EQ(test::ReadBytes((data / "preferences.json").string()), KeptPreferences);
}

// The prefix Table can be used twice because the two suites have different names.
INSTANTIATE_TEST_SUITE_P(Table, MalformedInputTest, ::testing::ValuesIn(Rows()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace seaside
