// The persistent objects of a start scene written as content: they build from their authored
// fields, run the whole chain, and content validation reports a wrong subsystem list.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/content/content.h"
#include "engine/content/content_validator.h"
#include "game/persistence/settings_database.h"
#include "save_test_world.h"

namespace seaside {
namespace {

// Builds a small content directory on disk, with one start scene and one settings asset, and uses
// it in two ways. ValidateContent checks the files and returns the errors found; Content::Open,
// LoadScene and the step calls run them as a game, from the authored defaults through a changed
// setting to the save file. The files have to be written before either way starts, and each test
// writes the start scene itself so that it can choose the subsystem list.
constexpr const char* DefaultSettings = R"({"type": "SettingsDefaultValuesAsset", "fields": {"Booleans": [
    {"Key": "sfx", "Value": true}, {"Key": "music", "Value": true}, {"Key": "vibration", "Value": false}]}})";

// subsystems is pasted in as raw JSON, so it must be the text of a whole array, for example
// ["/Persistent#SettingsDatabase"].
std::string StartScene(const std::string& subsystems) {
    return R"({"objects": [{"name": "Persistent", "components": [
        {"type": "InternalSaveHandler", "fields": {"_dbVersionCode": "3"}},
        {"type": "SaveManager", "fields": {"_autoSave": true, "_saveIntervalSeconds": 1}},
        {"type": "SettingsDatabase", "fields": {"_keyToBooleanMapping": "asset:assets/settings/defaults.json"}},
        {"type": "GameDatabase", "fields": {"_databaseSubsystemObjects": )" +
           subsystems + R"(}}]}]})";
}

class PersistenceContentTest : public test::SaveWorldTest {
protected:
    void SetUp() override {
        SaveWorldTest::SetUp();
        _content = Folder() + "/content";
        std::filesystem::create_directories(_content + "/scenes");
        std::filesystem::create_directories(_content + "/assets/settings");
        test::WriteFileBytes(_content + "/build.json", R"({"scenes": ["scenes/start.json"]})");
        test::WriteFileBytes(_content + "/assets/settings/defaults.json", DefaultSettings);
    }
    // Content is closed before the base class tears down, the reverse of the order in which they
    // were started.
    void TearDown() override {
        Content::Close();
        SaveWorldTest::TearDown();
    }
    void WriteStartScene(const std::string& subsystems) {
        test::WriteFileBytes(_content + "/scenes/start.json", StartScene(subsystems));
    }

    std::string _content;
};

TEST_F(PersistenceContentTest, AnAuthoredStartSceneRunsTheWholeChain) {
    WriteStartScene(R"(["/Persistent#SettingsDatabase"])");
    EXPECT_EQ(ContentErrors::Join(ValidateContent(_content)), "");

    std::vector<ContentError> errors;
    ASSERT_TRUE(Content::Open(_content, errors)) << ContentErrors::Join(errors);
    ASSERT_TRUE(SceneManager::LoadScene(0));
    Step();
    EXPECT_TRUE(SettingsDatabase::GetBool("sfx"));
    EXPECT_FALSE(SettingsDatabase::GetBool("vibration"));
    EXPECT_EQ(PreferenceStore::GetString(InternalSaveHandler::DB_VERSION_CODE_KEY), "3");

    SettingsDatabase::SetBool("vibration", true);
    // Nothing here saves explicitly: 1.1 seconds passes the authored interval of 1 second, so the
    // auto-save fires. Its write runs in the background and has to be waited for before the file
    // is read.
    StepSeconds(1.1f);
    InternalSaveHandler::WaitForBackgroundWrite();
    // Only vibration was set, but the two untouched defaults are saved with it.
    EXPECT_EQ(SaveJson()["gameData"]["settingsData"]["booleans"],
              Json::parse(R"({"sfx": true, "music": true, "vibration": true})"));
}

TEST_F(PersistenceContentTest, ValidationReportsEntriesThatAreNotSubsystems) {
    WriteStartScene(
        R"(["/Persistent#SettingsDatabase", "asset:assets/settings/defaults.json", "/Persistent#SaveManager"])");
    // Three entries give one error: the settings database is accepted and left out, while the
    // asset and the save manager are named together. The save manager appears as Persistent, the
    // name of its object and not of the component.
    const std::vector<ContentError> errors = ValidateContent(_content);
    ASSERT_EQ(errors.size(), 1u) << ContentErrors::Join(errors);
    EXPECT_EQ(errors[0].file, "scenes/start.json");
    EXPECT_EQ(errors[0].message, "defaults\nPersistent\ncan not be cast to IDatabaseSubsystem!");
}

TEST_F(PersistenceContentTest, ValidationReportsADefaultListedTwice) {
    WriteStartScene(R"(["/Persistent#SettingsDatabase"])");
    // Overwrites the valid defaults from SetUp. The error is charged to the asset file, not to the
    // scene that refers to it.
    test::WriteFileBytes(_content + "/assets/settings/defaults.json",
                         R"({"type": "SettingsDefaultValuesAsset", "fields": {"Booleans": [
                             {"Key": "sfx", "Value": true}, {"Key": "sfx", "Value": false}]}})");
    const std::vector<ContentError> errors = ValidateContent(_content);
    ASSERT_EQ(errors.size(), 1u) << ContentErrors::Join(errors);
    EXPECT_EQ(errors[0].file, "assets/settings/defaults.json");
    EXPECT_EQ(errors[0].message, "Boolean setting key [sfx] is listed twice");
}

}  // namespace
}  // namespace seaside
