// A save file edited by hand: whatever does not read as saved costs only itself. Each case names
// what was kept and what was reset, whether the file as it was is kept aside, and checks that
// nothing else is lost (a member nobody reads here is written back unchanged).
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "engine/core/log.h"
#include "game/persistence/game_database.h"
#include "save_test_world.h"

namespace seaside {
namespace {

// The gameData record of the unedited file, as the game writes it back.
constexpr const char* Unedited =
    R"({"resourceData":{"resources":{"money":120,"xp":40}},"statUpgradeData":{"Upgrades":{"boat":{"speed":2}}},)"
    R"("settingsData":{"booleans":{"sfx":false,"music":true}}})";

struct EditCase {
    const char* name;
    std::string gameData;        // the edited "gameData" member
    bool preferencesKept;        // false: the preferences file is gone
    const char* read;            // the record as read (and written back), compact
    std::optional<std::string> aside;  // the copy of the file as it was, by its suffix
};

void PrintTo(const EditCase& c, std::ostream* out) { *out << c.name; }

std::string Document(const std::string& gameData) {
    return "{\n  \"gameData\": " + gameData + ",\n  \"customers_served\": true\n}";
}

class HandEditedSaveTest : public test::SaveWorldTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(HandEditedSaveTest, KeepsEverythingThatStillReads) {
    const EditCase& c = GetParam();
    const std::string file = Document(c.gameData);
    test::WriteFileBytes(SavePath(), file);
    if (c.preferencesKept) PreferenceStore::SetString(InternalSaveHandler::DB_VERSION_CODE_KEY, "1");
    Relaunch();

    LogCapture log;
    CreatePersistence("1", test::SaveManagerSettings{}, [](GameObject& root) { AddGameDatabase(root, {}); });
    Step();
    ASSERT_NE(GameDatabase::GameData(), nullptr);
    EXPECT_EQ(ToCompactText(ToJson(*GameDatabase::GameData())), c.read);

    SaveManager::ForceSave();
    EXPECT_EQ(ToCompactText(SaveJson()["gameData"]), c.read);
    if (c.aside) {
        EXPECT_EQ(test::ReadFileBytes(SavePath() + *c.aside), file) << "the file as it was";
        EXPECT_FALSE(log.Entries().empty());
    } else {
        EXPECT_FALSE(test::FileExists(SavePath() + ".damaged-1"));
        EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
    }
    EXPECT_TRUE(SaveJson().contains("customers_served")) << "a member nobody owns here";
}

// Kept / reset, case by case.
INSTANTIATE_TEST_SUITE_P(
    Edits, HandEditedSaveTest,
    ::testing::Values(
        EditCase{"Unedited", Unedited, true, Unedited, std::nullopt},
        // money reset (absent: its owner's starting amount); everything else kept
        EditCase{"WrongType",
                 R"({"resourceData":{"resources":{"money":"lots","xp":40}},"statUpgradeData":{"Upgrades":{"boat":{"speed":2}}},"settingsData":{"booleans":{"sfx":false,"music":true}}})",
                 true,
                 R"({"resourceData":{"resources":{"xp":40}},"statUpgradeData":{"Upgrades":{"boat":{"speed":2}}},"settingsData":{"booleans":{"sfx":false,"music":true}}})",
                 ".damaged-1"},
        // sfx reset (absent: the settings' default); everything else kept
        EditCase{"SettingOfOneInsteadOfTrue",
                 R"({"resourceData":{"resources":{"money":120,"xp":40}},"statUpgradeData":{"Upgrades":{"boat":{"speed":2}}},"settingsData":{"booleans":{"sfx":1,"music":true}}})",
                 true,
                 R"({"resourceData":{"resources":{"money":120,"xp":40}},"statUpgradeData":{"Upgrades":{"boat":{"speed":2}}},"settingsData":{"booleans":{"music":true}}})",
                 ".damaged-1"},
        // money clamped to the largest int, xp without its fraction; everything else kept
        EditCase{"OutOfRangeAndFraction",
                 R"({"resourceData":{"resources":{"money":2147483648,"xp":40.5}},"statUpgradeData":{"Upgrades":{"boat":{"speed":2}}},"settingsData":{"booleans":{"sfx":false,"music":true}}})",
                 true,
                 R"({"resourceData":{"resources":{"money":2147483647,"xp":40}},"statUpgradeData":{"Upgrades":{"boat":{"speed":2}}},"settingsData":{"booleans":{"sfx":false,"music":true}}})",
                 ".damaged-1"},
        // the settings reset (an older build's file); nothing was in the file to lose
        EditCase{"MissingMember",
                 R"({"resourceData":{"resources":{"money":120,"xp":40}},"statUpgradeData":{"Upgrades":{"boat":{"speed":2}}}})",
                 true,
                 R"({"resourceData":{"resources":{"money":120,"xp":40}},"statUpgradeData":{"Upgrades":{"boat":{"speed":2}}},"settingsData":{"booleans":{}}})",
                 std::nullopt},
        // a member the record does not have is not written back, so the file as it was is kept
        EditCase{"ExtraMember",
                 R"({"resourceData":{"resources":{"money":120,"xp":40}},"statUpgradeData":{"Upgrades":{"boat":{"speed":2}}},"settingsData":{"booleans":{"sfx":false,"music":true}},"bonusData":{"chest":3}})",
                 true, Unedited, ".damaged-1"},
        // the balances reset; upgrades and settings kept
        EditCase{"NullPart",
                 R"({"resourceData":null,"statUpgradeData":{"Upgrades":{"boat":{"speed":2}}},"settingsData":{"booleans":{"sfx":false,"music":true}}})",
                 true,
                 R"({"resourceData":{"resources":{}},"statUpgradeData":{"Upgrades":{"boat":{"speed":2}}},"settingsData":{"booleans":{"sfx":false,"music":true}}})",
                 ".damaged-1"},
        // a null record is no record: everything starts from defaults, nothing was there to lose
        EditCase{"NullRecord", "null", true,
                 R"({"resourceData":{"resources":{}},"statUpgradeData":{"Upgrades":{}},"settingsData":{"booleans":{}}})",
                 std::nullopt},
        // no preferences: the layout is unknown, so the whole file is set aside and the game starts
        // from defaults
        // an older save without preferences names no layout: it is read, not traded for a new game
        EditCase{"MissingPreferencesFile", Unedited, false, Unedited, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace seaside
