// The game database: the "gameData" record, its subsystems, and the authoring check of the list.
#include "game/persistence/game_database.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/content_check.h"
#include "engine/core/asset.h"
#include "engine/time/time.h"
#include "game/framework/value_asset.h"
#include "save_test_world.h"

namespace seaside {
namespace {

// A data-asset subsystem that keeps a coin balance in resources["coins"].
class CoinPurse : public Asset, public IDatabaseSubsystem {
public:
    int coins = 10;  // the default when the save has none

    Event<>& Updated() override { return _updated; }
    // A missing "coins" entry leaves the current value alone instead of setting it back to 10, so
    // a purse that outlives a world keeps what it held.
    void Download() override {
        const auto& resources = GameDatabase::GameData()->ResourceData().Resources();
        if (const auto it = resources.find("coins"); it != resources.end()) coins = it->second;
    }
    // The index operator creates the entry when it is missing, which is how a first save gains
    // "coins". Other resources in the map are left as they are.
    void Upload() override { GameDatabase::GameData()->ResourceData().Resources()["coins"] = coins; }
    // The balance changes before the event is raised, so a listener that reads coins sees the new
    // value.
    void Add(int amount) {
        coins += amount;
        _updated.Raise();
    }

private:
    Event<> _updated;
};

class GameDatabaseTest : public test::SaveWorldTest {
protected:
    void CreateWorld(bool autoSave = false) {
        CreatePersistence("1", test::SaveManagerSettings{autoSave, 1},
                          [&](GameObject& root) { AddGameDatabase(root, {Ref<Object>(&_purse)}); });
        Step();
    }
    // Stores the layout code "1" next to the file, the same code CreateWorld passes, so the
    // prepared save counts as one of the current layout.
    void WriteSave(const std::string& text) {
        test::WriteFileBytes(SavePath(), text);
        PreferenceStore::SetString(InternalSaveHandler::DB_VERSION_CODE_KEY, "1");
    }

    // Lives as long as the fixture, not the world: like a loaded asset, it is the same object
    // before and after a relaunch.
    CoinPurse _purse;
};

// The purse never changes here, yet ForceSave writes its default of 10: the upload does not depend
// on a change having been reported. The exact text also fixes the order of the three parts and
// puts the layout code last.
TEST_F(GameDatabaseTest, FirstLaunchGivesAnEmptyRecordAndTheFirstSaveWritesItsThreeParts) {
    CreateWorld();
    GameData* data = GameDatabase::GameData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(_purse.coins, 10) << "the subsystem keeps its default";
    EXPECT_TRUE(data->StatUpgradeData().Upgrades.empty());
    EXPECT_TRUE(data->SettingsData().Booleans().empty());
    SaveManager::ForceSave();
    EXPECT_EQ(SaveText(),
              "{\n"
              "  \"gameData\": {\n"
              "    \"resourceData\": {\n"
              "      \"resources\": {\n"
              "        \"coins\": 10\n"
              "      }\n"
              "    },\n"
              "    \"statUpgradeData\": {\n"
              "      \"Upgrades\": {}\n"
              "    },\n"
              "    \"settingsData\": {\n"
              "      \"booleans\": {}\n"
              "    }\n"
              "  },\n"
              "  \"dataLayoutVersion\": \"1\"\n"
              "}");
}

// The purse loads 25 and adds 5, so 30 is saved. "fish" has no owner in this test and must come
// back as 3, which shows that the upload changes its own entry and does not rebuild the map.
TEST_F(GameDatabaseTest, ARecordOfAnOlderBuildLoadsAndGainsTheMissingPartOnTheNextSave) {
    WriteSave(R"({"unlockableData": {}, "gameData": {"statUpgradeData": {"Upgrades": {"boat": {"speed": 2}}},
                  "resourceData": {"resources": {"coins": 25, "fish": 3}}}})");
    CreateWorld();
    EXPECT_EQ(_purse.coins, 25);
    GameData* data = GameDatabase::GameData();
    EXPECT_EQ(data->StatUpgradeData()["boat"]["speed"], 2);
    EXPECT_TRUE(data->SettingsData().Booleans().empty());

    _purse.Add(5);
    SaveManager::ForceSave();
    EXPECT_EQ(SaveJson(), Json::parse(R"({"unlockableData": {}, "gameData": {
        "resourceData": {"resources": {"coins": 30, "fish": 3}},
        "statUpgradeData": {"Upgrades": {"boat": {"speed": 2}}},
        "settingsData": {"booleans": {}}}, "dataLayoutVersion": "1"})"));
    // The order of the parts is checked separately: the loaded file had statUpgradeData before
    // resourceData, and the save writes them in the record's own order with the new settingsData
    // last.
    const Json saved = SaveJson();
    std::vector<std::string> parts;
    for (const auto& [key, value] : saved["gameData"].items()) parts.push_back(key);
    EXPECT_EQ(parts, (std::vector<std::string>{"resourceData", "statUpgradeData", "settingsData"}));
}

TEST_F(GameDatabaseTest, ASubsystemChangeIsWrittenByTheNextPeriodicSave) {
    CreateWorld(/*autoSave=*/true);
    // Two seconds pass without a file because a periodic save needs a reported change; time alone
    // is not enough.
    StepSeconds(2);
    EXPECT_FALSE(test::FileExists(SavePath())) << "nothing changed yet";
    _purse.Add(7);
    EXPECT_TRUE(SaveManager::IsDirty());
    StepSeconds(1.1f);
    // The periodic save may still be writing in the background, so the file is read only after the
    // wait. It then holds 10 + 7 = 17.
    InternalSaveHandler::WaitForBackgroundWrite();
    EXPECT_EQ(SaveJson()["gameData"]["resourceData"]["resources"]["coins"], 17);
}

TEST_F(GameDatabaseTest, AReloadReadsTheRecordAgainAndHooksAnAssetSubsystemOnce) {
    CreateWorld();
    _purse.Add(1);
    SaveManager::ForceSave();
    Relaunch();
    // Wipes the value that survived in the purse, so the 11 below (10 + 1) can only come from the
    // file.
    _purse.coins = 0;
    CreateWorld();
    EXPECT_EQ(_purse.coins, 11);
    // The purse's event outlives the first world. A count of 1 shows that the first world's
    // listener is gone and the second added just one.
    EXPECT_EQ(_purse.Updated().Count(), 1u);
}

TEST_F(GameDatabaseTest, TheAuthoringCheckNamesEveryEntryThatIsNotASubsystem) {
    IntAsset speed;
    speed.SetName("Speed");
    GameDatabase* database = nullptr;
    SceneManager::CreateScene("check", [&](Scene&) {
        GameObject* root = GameObject::Create("Databases");
        // Four kinds of entry: a valid subsystem, a named asset, an empty reference and a
        // component. The message names the asset as "Speed" and the component by its object,
        // "Databases"; the empty reference adds no line.
        database = AddGameDatabase(*root, {Ref<Object>(&_purse), Ref<Object>(&speed), Ref<Object>(),
                                           Ref<Object>(&root->GetTransform())});
        return true;
    });
    std::vector<ContentError> errors;
    ContentCheckReport report(errors, {"scenes/start.json", "/objects/0/components/0"});
    database->CheckContent(report);
    // The two wrong entries share one error, with their names joined by line breaks, instead of
    // one error each.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].message, "Speed\nDatabases\ncan not be cast to IDatabaseSubsystem!");
    EXPECT_EQ(errors[0].file, "scenes/start.json");

    Registry::SetField(*database, "_databaseSubsystemObjects",
                       std::vector<Ref<Object>>{Ref<Object>(&_purse)});
    EXPECT_EQ(database->SubsystemListProblems(), "");
}

}  // namespace
}  // namespace seaside
