// Authoring checks of the unlockable database and the level table, run by content validation.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/content/asset_database.h"
#include "engine/content/content.h"
#include "engine/content/content_validator.h"
#include "game/economy/unlockable_data_check.h"
#include "game/economy/unlockable_database.h"
#include "game/economy/xp_level_data.h"
#include "unlockable_test_world.h"

namespace seaside {
namespace {

using test::Unlockable;

// Feeds unlockable databases and level tables to their checks and compares the report lines, so
// the wording, place and order of the problems are fixed here. The first tests call
// FindUnlockableDataProblems and XPLevelData::FindProblems on data built in memory. The fixture
// writes JSON files into a temporary directory and runs the whole content validation over them,
// and the last test loads the game's own progression assets and expects no problems.
TEST(UnlockableDataCheckTest, ReportsEachProblemWithItsIdsAndPlace) {
    struct Case {
        const char* name;
        std::vector<UnlockableDataObject> entries;
        std::vector<std::string> problems;
    };
    // Dependencies are groups of ids, and places count from 0: "Z" is the second id of A's second
    // group, hence /1/UnlockableIds/1. An empty group, as in "clean", is no problem. A cycle is
    // written from an entry to what it depends on; C's other group, with X, does not break it.
    const Case cases[] = {
        {"clean",
         {Unlockable("A"), Unlockable("B", false, {{"A"}, {}}), Unlockable("C", false, {{"A", "B"}})},
         {}},
        {"duplicate",
         {Unlockable("A"), Unlockable("B"), Unlockable("A")},
         {R"(duplicate unlockable id "A" at /_unlockables/2/Id (first at /_unlockables/0/Id))"}},
        {"empty id", {Unlockable("")}, {"unlockable without an id at /_unlockables/0/Id"}},
        {"unknown",
         {Unlockable("A", false, {{"A0"}, {"B", "Z"}}), Unlockable("B")},
         {R"(unlockable "A" depends on unknown id "A0" at /_unlockables/0/Dependencies/0/UnlockableIds/0)",
          R"(unlockable "A" depends on unknown id "Z" at /_unlockables/0/Dependencies/1/UnlockableIds/1)"}},
        {"cycle",
         {Unlockable("A", false, {{"C"}}), Unlockable("B", false, {{"A"}}),
          Unlockable("C", false, {{"X"}, {"B"}}), Unlockable("X")},
         {R"(dependency cycle "A" -> "C" -> "B" -> "A" at /_unlockables/0/Dependencies)"}},
        {"self",
         {Unlockable("A", false, {{"A"}})},
         {R"(dependency cycle "A" -> "A" at /_unlockables/0/Dependencies)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FindUnlockableDataProblems(c.entries), c.problems);
    }
}

TEST(UnlockableDataCheckTest, ADeepChainIsCheckedWithoutRecursion) {
    std::vector<UnlockableDataObject> chain{Unlockable("0")};
    for (int i = 1; i < 200000; ++i)
        chain.push_back(Unlockable(std::to_string(i), false, {{std::to_string(i - 1)}}));
    // This closes the loop: entry 0 now depends on entry 199999, so the walk has to pass all
    // 200000 entries before it is back at the start, which one nested call per entry would do
    // 200000 frames deep.
    chain.front().Dependencies.push_back({{chain.back().Id}});
    const auto problems = FindUnlockableDataProblems(chain);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_TRUE(problems[0].starts_with(R"(dependency cycle "0" -> "199999" -> "199998")"));
}

TEST(XPLevelDataCheckTest, ReportsFallingThresholdsAndUnlockIdsThatAreUnknownOrRepeated) {
    // The database is not handed to the level table, yet its ids decide what counts as unknown, so
    // it has to be alive when FindProblems runs.
    UnlockableDatabase database;
    database.SetUnlockables({Unlockable("A"), Unlockable("B")});
    Resource xp;
    XPLevelData levels;
    levels.SetXpResource(&xp);
    // Messages count levels from 1 and places from 0, so level 3 is /_levels/2. Its 100 falls
    // below 250, while the 400 after it rises again and passes.
    levels.SetLevels({{0, {}}, {250, {"A"}}, {100, {"Z", "B"}}, {400, {"A"}}});
    EXPECT_EQ(
        levels.FindProblems(),
        (std::vector<std::string>{
            "level 3 has XpThreshold 100, below level 2's 250, at /_levels/2/XpThreshold",
            R"(level 3 unlocks unknown id "Z" at /_levels/2/UnlockableIds/0)",
            R"(duplicate unlock id "A" at /_levels/3/UnlockableIds/0 (first at /_levels/1/UnlockableIds/0))",
        }));
    // A missing resource does not end the check; the empty table is reported too.
    XPLevelData empty;
    EXPECT_EQ(empty.FindProblems(), (std::vector<std::string>{"no experience resource at /_xpResource",
                                                              "the level table is empty at /_levels"}));
}

class ProgressionContentTest : public test::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The process id keeps test processes running at the same time out of each other's
        // directory.
        _directory =
            std::filesystem::temp_directory_path() / ("seaside-progression-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_directory);
    }
    void TearDown() override {
        std::filesystem::remove_all(_directory);
        WorldTest::TearDown();
    }
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((_directory / path).parent_path());
        std::ofstream(_directory / path) << text;
    }
    // The errors found in one file, as report lines.
    std::vector<std::string> ErrorsIn(const std::string& file) const {
        std::vector<std::string> lines;
        // The whole directory is validated on each call, so references between files can resolve;
        // only the lines of one file are kept.
        for (const ContentError& error : ValidateContent(_directory.string()))
            if (error.file == file) lines.push_back(error.ToString());
        return lines;
    }

    std::filesystem::path _directory;
};

TEST_F(ProgressionContentTest, ValidationNamesTheFileAndTheIds) {
    Write("assets/xp.json", R"({"type": "Resource", "fields": {"_id": "xp"}})");
    Write("assets/unlockables.json", R"({"type": "UnlockableDatabase", "fields": {"_unlockables": [
        {"Id": "A", "Dependencies": [{"UnlockableIds": ["B"]}]},
        {"Id": "B", "Dependencies": [{"UnlockableIds": ["A", "Nowhere"]}]},
        {"Id": "A"}]}})");
    // Nothing here names the database file; "B" is known because validation covers both files, and
    // only "Gone" is reported.
    Write("assets/levels.json", R"({"type": "XPLevelData", "fields": {"_xpResource": "asset:assets/xp.json",
        "_levels": [{"XpThreshold": 0}, {"XpThreshold": 100, "UnlockableIds": ["B", "Gone"]}]}})");

    // Problems come grouped by kind, not by entry: the unknown id of entry 1 stands before the
    // cycle that starts at entry 0.
    EXPECT_EQ(
        ErrorsIn("assets/unlockables.json"),
        (std::vector<std::string>{
            R"(assets/unlockables.json:: duplicate unlockable id "A" at /_unlockables/2/Id (first at /_unlockables/0/Id))",
            R"(assets/unlockables.json:: unlockable "B" depends on unknown id "Nowhere" at /_unlockables/1/Dependencies/0/UnlockableIds/1)",
            R"(assets/unlockables.json:: dependency cycle "A" -> "B" -> "A" at /_unlockables/0/Dependencies)",
        }));
    EXPECT_EQ(
        ErrorsIn("assets/levels.json"),
        (std::vector<std::string>{
            R"(assets/levels.json:: level 2 unlocks unknown id "Gone" at /_levels/1/UnlockableIds/1)"}));
}

TEST_F(ProgressionContentTest, TheLevelsProgressionDataIsClean) {
    AssetDatabase assets(Content::DefaultDirectory(), /*callOnLoaded=*/false);
    std::vector<ContentError> errors;
    auto* database =
        dynamic_cast<UnlockableDatabase*>(assets.Load("assets/progression/unlockables.json", errors));
    auto* levels = dynamic_cast<XPLevelData*>(assets.Load("assets/progression/levels.json", errors));
    // A failed load or a wrong type stops the test here, before the pointers are used.
    ASSERT_TRUE(errors.empty()) << ContentErrors::Join(errors);
    ASSERT_TRUE(database && levels);
    EXPECT_EQ(FindUnlockableDataProblems(database->Unlockables()), std::vector<std::string>{});
    EXPECT_EQ(levels->FindProblems(), std::vector<std::string>{});
    ASSERT_NE(levels->XpResource(), nullptr);
    EXPECT_EQ(levels->XpResource()->Id(), "xp");
}

}  // namespace
}  // namespace seaside
