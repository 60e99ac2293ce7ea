// The headless runner steering the player with an input script, the script's format, and the
// characters' content errors refused before anything runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "apps/seaside/command_line.h"
#include "apps/seaside/input_script.h"
#include "engine/content/content.h"
#include "engine/io/json.h"
#include "scenarios/seaside_process.h"
#include "support/temp_folder.h"

namespace seaside {
namespace {

namespace fs = std::filesystem;

// Each test gets its own temporary folder, and the scripts, content copies and save data all lie
// under it, so one test never starts from another's save. The tests run the executable as a
// separate process and judge it by exit code, printed text and what it leaves on disk.
class CharacterRunTest : public ::testing::Test {
protected:
    // Returns the full path, so a call can stand directly where an option's value goes.
    std::string Write(const std::string& name, const std::string& text) const {
        const std::string path = (fs::path(temp.Path()) / name).string();
        test::WriteBytes(path, text);
        return path;
    }
    // The points of the summary's player path.
    static std::vector<Vector2> PathOf(const std::string& out) {
        std::vector<Vector2> points;
        // Without the summary line the result is empty. Otherwise only that one line is searched,
        // so pairs in brackets elsewhere in the output are not taken for points. When the line
        // ends the output without a newline, the huge count passed to substr is cut at the end of
        // the text.
        const std::size_t line = out.find("Player path: ");
        if (line == std::string::npos) return points;
        const std::string text = out.substr(line, out.find('\n', line) - line);
        // Matches pairs such as "(0.0, -8.0)", which becomes the point {0, -8}. The second number
        // is the position along north, kept in the vector's y.
        const std::regex point(R"(\((-?[0-9.]+), (-?[0-9.]+)\))");
        // The iterator refers into the searched string, so the line has to stay in a named local
        // for as long as the loop runs.
        for (auto it = std::sregex_iterator(text.begin(), text.end(), point); it != std::sregex_iterator(); ++it)
            points.push_back({std::stof((*it)[1]), std::stof((*it)[2])});
        return points;
    }
    test::TempFolder temp;
    // Built from temp, so it must stay declared after it: members are initialised in declaration
    // order.
    const std::string data = (fs::path(temp.Path()) / "data").string();
};

TEST_F(CharacterRunTest, AScriptedJoystickWalksThePlayerAndTheSummaryShowsItsPath) {
    // Each step holds until the next one's time. At 60 frames a second the 240 frames last four
    // seconds, which leaves two seconds of standing after the release.
    const std::string script = Write("walk.txt",
                                     "# north at full push, east at half push, then let go\n"
                                     "0    0 1\n"
                                     "1.0  0.5 0   # half push\n"
                                     "2.0  release\n");
    const test::RunResult run =
        test::RunSeaside({"--frames", "240", "--data-dir", data, "--input-script", script});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<Vector2> path = PathOf(run.out);
    // The start, the end of the north leg, the end of the east leg and the end of the run. A
    // failed assertion stops here, before the indexing below.
    ASSERT_EQ(path.size(), 4u) << run.out;
    EXPECT_EQ(path[0], Vector2(0, -8));  // where the level puts the player
    EXPECT_NEAR(path[1].y - path[0].y, 5.0f, 0.3f) << "about a second north at 5 units/s";
    EXPECT_NEAR(path[2].x - path[1].x, 2.5f, 0.1f) << "about a second east at half speed";
    EXPECT_NEAR(glm::length(path[3] - path[2]), 0.0f, 0.1f) << "standing after letting go";

    // The same arguments and data folder as the first run. The points are compared without a
    // tolerance, at the precision in which they are printed.
    const test::RunResult again =
        test::RunSeaside({"--frames", "240", "--data-dir", data, "--input-script", script});
    EXPECT_EQ(PathOf(again.out), path) << "a scripted run replays exactly";
}

TEST_F(CharacterRunTest, ARunWithoutAScriptPrintsNoPath) {
    const test::RunResult run = test::RunSeaside({"--frames", "30", "--data-dir", data});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out.find("Player path"), std::string::npos);
}

TEST(InputScriptFormatTest, EachBadLineIsNamedWithWhatWasExpected) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"0 0 1\n0.5 north\n", "walk.txt:2: expected '<seconds> <x> <y>' or '<seconds> release', found '0.5 north'"},
        {"soon 0 1\n", "walk.txt:1: expected a time in seconds (0 or more), found 'soon'"},
        {"-1 0 1\n", "walk.txt:1: expected a time in seconds (0 or more), found '-1'"},
        {"2 0 1\n\n# later\n1 release\n", "walk.txt:4: times must not go back, found 1 after 2"},
        {"0 nan 1\n", "walk.txt:1: expected '<seconds> <x> <y>' or '<seconds> release', found '0 nan 1'"},
        {"0 0 1 1\n", "walk.txt:1: expected '<seconds> <x> <y>' or '<seconds> release', found '0 0 1 1'"},
    };
    for (const auto& c : cases) {
        // Fresh for each case, so no steps or error text carry over from the one before.
        app::InputScript script;
        std::string error;
        EXPECT_FALSE(app::ParseInputScript(c.text, "walk.txt", script, error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
    app::InputScript script;
    std::string error;
    ASSERT_TRUE(app::ParseInputScript("0.5 0 1 # up\n\n1 release\n", "walk.txt", script, error)) << error;
    // The trailing comment and the blank line add no steps of their own.
    ASSERT_EQ(script.steps.size(), 2u);
    EXPECT_EQ(script.steps[0].direction, Vector2(0, 1));
    EXPECT_TRUE(script.steps[1].release);
}

TEST_F(CharacterRunTest, AScriptThatCannotBeReadIsAUsageError) {
    // Writes a file "x" and then asks for "x.none", a path in an existing folder where there is no
    // such file.
    const test::RunResult missing =
        test::RunSeaside({"--frames", "5", "--data-dir", data, "--input-script", Write("x", "") + ".none"});
    EXPECT_EQ(missing.exitCode, app::ExitUsage);
    EXPECT_NE(missing.err.find("seaside: --input-script: cannot read the file"), std::string::npos) << missing.err;
    const test::RunResult bad =
        test::RunSeaside({"--frames", "5", "--data-dir", data, "--input-script", Write("bad.txt", "0 up\n")});
    EXPECT_EQ(bad.exitCode, app::ExitUsage);
    EXPECT_NE(bad.err.find("bad.txt:1: expected '<seconds> <x> <y>' or '<seconds> release', found '0 up'"),
              std::string::npos)
        << bad.err;
    EXPECT_FALSE(fs::exists(fs::path(data) / "SaveData")) << "nothing ran";
}

// A copy of the real content with the characters' data broken.
TEST_F(CharacterRunTest, BrokenCharacterContentIsNamedByFileAndPointerAndNothingRuns) {
    // The faults go into a copy, so the real content stays as it is for the other tests.
    const fs::path content = fs::path(temp.Path()) / "content";
    fs::copy(Content::DefaultDirectory(), content, fs::copy_options::recursive);
    const std::string scenePath = (content / "scenes/gameplay.json").string();
    Json scene = Json::parse(test::ReadBytes(scenePath));
    std::string animationPointer;
    Json& objects = scene["objects"];
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (objects[i]["name"] != "Player") continue;
        Json& model = objects[i]["children"][0];
        for (std::size_t c = 0; c < model["components"].size(); ++c) {
            if (model["components"][c]["type"] != "CharacterAnimationController") continue;
            model["components"][c]["fields"]["_speedParameterName"] = "Sped";
            // Built from the indices found in the search, so the expected error follows the
            // component when the scene is rearranged. With the player at index 3 and the
            // controller at 2 it is "/objects/3/children/0/components/2".
            animationPointer = "/objects/" + std::to_string(i) + "/children/0/components/" + std::to_string(c);
        }
    }
    // Empty means the search matched nothing and the scene was not broken at all.
    ASSERT_FALSE(animationPointer.empty());
    test::WriteBytes(scenePath, scene.dump(2));
    // A second fault in another file: both must be reported by the same run, not just the first
    // one met.
    fs::create_directories(content / "assets/paths");
    test::WriteBytes((content / "assets/paths/dock.json").string(),
                     R"({"type": "BezierPath", "fields": {"_points": [[0, 0, 0]]}})");

    const test::RunResult run = test::RunSeaside({"--content", content.string(), "--data-dir", data});
    EXPECT_EQ(run.exitCode, app::ExitContent);
    EXPECT_NE(run.err.find("scenes/gameplay.json:" + animationPointer +
                           ": the animator's controller has no parameter \"Sped\" at /_speedParameterName"),
              std::string::npos)
        << run.err;
    // The two colons in a row enclose an empty pointer, as this fault belongs to the root of its
    // file.
    EXPECT_NE(run.err.find("assets/paths/dock.json:: a path needs at least two points at /_points"),
              std::string::npos)
        << run.err;
    EXPECT_FALSE(fs::exists(fs::path(data) / "SaveData"));
}

// Removes every walkable surface below object and records where the agents are.
void StripWalkables(Json& object, const std::string& pointer, std::vector<std::string>& agents) {
    if (object.contains("components")) {
        Json& components = object["components"];
        // Goes from the back because erasing shifts the later elements down. The test before the
        // decrement also ends the loop correctly for an empty list.
        for (std::size_t c = components.size(); c-- > 0;)
            if (components[c]["type"] == "NavMeshWalkable") components.erase(c);
        // A separate pass after the erasing, so the indices are those of the written file: an
        // agent at 1 behind a walkable at 0 is recorded at 0.
        for (std::size_t c = 0; c < components.size(); ++c)
            if (components[c]["type"] == "NavMeshAgent") agents.push_back(pointer + "/components/" + std::to_string(c));
    }
    if (object.contains("children"))
        for (std::size_t i = 0; i < object["children"].size(); ++i)
            StripWalkables(object["children"][i], pointer + "/children/" + std::to_string(i), agents);
}

TEST_F(CharacterRunTest, AgentsInASceneWithNothingWalkableAreAContentError) {
    const fs::path content = fs::path(temp.Path()) / "content";
    fs::copy(Content::DefaultDirectory(), content, fs::copy_options::recursive);
    const std::string scenePath = (content / "scenes/gameplay.json").string();
    Json scene = Json::parse(test::ReadBytes(scenePath));
    std::vector<std::string> agents;
    for (std::size_t i = 0; i < scene["objects"].size(); ++i)
        StripWalkables(scene["objects"][i], "/objects/" + std::to_string(i), agents);
    // With no agents the loop over the expected errors would check nothing and still pass.
    ASSERT_FALSE(agents.empty()) << "the level has a walker";
    test::WriteBytes(scenePath, scene.dump(2));

    const test::RunResult run = test::RunSeaside({"--content", content.string(), "--data-dir", data});
    EXPECT_EQ(run.exitCode, app::ExitContent);
    // Every agent has to be named, not only the first.
    for (const std::string& agent : agents)
        EXPECT_NE(run.err.find("scenes/gameplay.json:" + agent + ": a navigation agent needs something walkable"),
                  std::string::npos)
            << run.err;
    EXPECT_FALSE(fs::exists(fs::path(data) / "SaveData"));
}

}  // namespace
}  // namespace seaside
