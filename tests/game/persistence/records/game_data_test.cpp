// GameData and its parts: the saved layout under "gameData", defaults for missing members, and the
// stat upgrade indexer.
#include "game/persistence/records/game_data.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/log.h"

namespace seaside {
namespace {

// Pins the saved form of GameData by filling records or parsing JSON, converting with ToJson and
// FromJson, and comparing the resulting text. Comparing text rather than values makes the order of
// members and map entries part of the check, so a renamed or reordered member fails here.
constexpr const char* EmptyRecord =
    R"({"resourceData":{"resources":{}},"statUpgradeData":{"Upgrades":{}},"settingsData":{"booleans":{}}})";

TEST(GameData, ANewRecordIsSavedWithThreeEmptyParts) {
    EXPECT_EQ(ToJson(GameData()).dump(), EmptyRecord);
}

TEST(GameData, SavesEveryPartInItsPlaceWithMapsInInsertionOrder) {
    GameData data;
    // Keys go in against alphabetical order, wood before coin and speed before capacity, so a
    // sorting map would fail. The 0 and the false check that entries equal to a default are still
    // written.
    data.ResourceData().Resources()["wood"] = 5;
    data.ResourceData().Resources()["coin"] = 120;
    data.StatUpgradeData()["boat"]["speed"] = 2;
    data.StatUpgradeData()["boat"]["capacity"] = 0;
    data.SettingsData().Booleans()["vibration"] = false;
    data.SettingsData().Booleans()["music"] = true;
    const std::string text = ToJson(data).dump();
    EXPECT_EQ(text, R"({"resourceData":{"resources":{"wood":5,"coin":120}},)"
                    R"("statUpgradeData":{"Upgrades":{"boat":{"speed":2,"capacity":0}}},)"
                    R"("settingsData":{"booleans":{"vibration":false,"music":true}}})");

    const std::optional<GameData> back = FromJson<GameData>(Json::parse(text));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(ToJson(*back).dump(), text);
}

TEST(GameData, MissingMembersKeepTheirDefaultsAndUnknownOnesAreIgnored) {
    // Written by an older build: no "settingsData"; plus members this build does not know.
    const Json saved = Json::parse(
        R"({"legacy":1,"resourceData":{"resources":{"coin":7},"extra":true},"statUpgradeData":{}})");
    // Two kinds of gap are covered: settingsData is absent as a whole, and statUpgradeData is
    // present without its Upgrades. Both read as empty, while legacy and extra are gone from the
    // text written back.
    const std::optional<GameData> data = FromJson<GameData>(saved);
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->ResourceData().Resources().at("coin"), 7);
    EXPECT_TRUE(data->StatUpgradeData().Upgrades.empty());
    EXPECT_TRUE(data->SettingsData().Booleans().empty());
    EXPECT_EQ(
        ToJson(*data).dump(),
        R"({"resourceData":{"resources":{"coin":7}},"statUpgradeData":{"Upgrades":{}},"settingsData":{"booleans":{}}})")
        << "the missing part is written on the next save";
}

TEST(GameData, AWronglyTypedMemberIsReportedAndCostsOnlyItself) {
    Log::SetConsoleEnabled(false);
    LogCapture log;
    // music holds text where a bool belongs, so that entry alone is left out and sfx survives. The
    // absent statUpgradeData is not an error, which is why the count is exactly 1.
    const std::optional<GameData> data = FromJson<GameData>(
        Json::parse(R"({"resourceData":{"resources":{"coin":7}},"settingsData":{"booleans":{"music":"yes","sfx":false}}})"),
        "gameData");
    ASSERT_TRUE(data);
    EXPECT_EQ(ToCompactText(ToJson(*data)),
              R"({"resourceData":{"resources":{"coin":7}},"statUpgradeData":{"Upgrades":{}},"settingsData":{"booleans":{"sfx":false}}})");
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_NE(log.Entries()[0].message.find("gameData: /settingsData/booleans/music \"yes\""), std::string::npos)
        << log.Entries()[0].message;
    // A root that is not an object yields no record at all, unlike a bad member inside one.
    EXPECT_EQ(FromJson<GameData>(Json::parse("[]"), "gameData"), std::nullopt);
}

TEST(StatUpgradeData, AskingForAGroupCreatesItsEntryWhichIsSavedEvenEmpty) {
    StatUpgradeData data;
    OrderedMap<int>& boat = data["boat"];
    EXPECT_TRUE(boat.empty());
    data["gun"]["damage"] = 1;
    boat["speed"] = 3;  // the reference stays valid while other groups are added
    EXPECT_EQ(&data["boat"], &boat) << "asking again gives the same entry";
    // The lookup alone creates the group, so net is saved as {}; code that merely reads through
    // the indexer still changes what is saved.
    data["net"];
    EXPECT_EQ(ToJson(data).dump(), R"({"Upgrades":{"boat":{"speed":3},"gun":{"damage":1},"net":{}}})");
}

}  // namespace
}  // namespace seaside
