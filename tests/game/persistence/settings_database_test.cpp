// Boolean settings: defaults against saved values, listeners, unknown keys and the toggle item.
#include "game/persistence/settings_database.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "game/persistence/ui_settings_toggle_item.h"
#include "save_test_world.h"

namespace seaside {
namespace {

// Runs boolean settings through a real save store, save manager and game database, from defaults
// or a prepared save file up to the toggles on a settings screen. A test writes its save first, if
// it needs one, then calls CreateWorld, whose single frame performs the download; only then are
// the settings read or changed. SetUp fills the defaults before that, since the settings component
// receives a pointer to them. The derived fixtures reuse this world for unknown keys and for
// toggle items.
class SettingsTest : public test::SaveWorldTest {
protected:
    void SetUp() override {
        SaveWorldTest::SetUp();
        _defaults.SetBooleans({{"sfx", true}, {"music", true}, {"vibration", false}});
    }

    void CreateWorld() {
        CreatePersistence("1", test::SaveManagerSettings{}, [&](GameObject& root) {
            auto* settings = root.AddComponent<SettingsDatabase>();
            // Passes a pointer to the fixture's own member, which stays alive through the test
            // body and TearDown.
            settings->SetDefaults(&_defaults);
            // The settings reach the save as a subsystem of the game database, so they have to be
            // in its list while the object is still being built.
            AddGameDatabase(root, {Ref<Object>(settings)});
        });
        // The download happens on the first frame; after this step the settings hold their loaded
        // or default values.
        Step();
    }
    // Has to come before CreateWorld, which steps the frame that reads the file. The version code
    // matches the "1" given to the save store there.
    void WriteSave(const std::string& text) {
        test::WriteFileBytes(SavePath(), text);
        PreferenceStore::SetString(InternalSaveHandler::DB_VERSION_CODE_KEY, "1");
    }
    // Returns the keys in the order in which they are stored, without sorting, so the tests can
    // also check where added keys go.
    static std::vector<std::string> SavedKeys() {
        std::vector<std::string> keys;
        for (const auto& [key, value] : GameDatabase::GameData()->SettingsData().Booleans())
            keys.push_back(key);
        return keys;
    }

    SettingsDefaultValuesAsset _defaults;
};

TEST_F(SettingsTest, FirstLaunchStartsFromTheDefaults) {
    CreateWorld();
    EXPECT_TRUE(SettingsDatabase::GetBool("sfx"));
    EXPECT_TRUE(SettingsDatabase::GetBool("music"));
    EXPECT_FALSE(SettingsDatabase::GetBool("vibration"));
    SaveManager::ForceSave();
    EXPECT_EQ(SaveJson()["gameData"]["settingsData"],
              Json::parse(R"({"booleans": {"sfx": true, "music": true, "vibration": false}})"));
}

TEST_F(SettingsTest, SavedValuesWinAndKeysOfOlderBuildsStay) {
    WriteSave(R"({"gameData": {"settingsData": {"booleans": {"music": false, "subtitles": true}}}})");
    CreateWorld();
    EXPECT_FALSE(SettingsDatabase::GetBool("music"));
    EXPECT_TRUE(SettingsDatabase::GetBool("sfx"));
    EXPECT_TRUE(SettingsDatabase::GetBool("subtitles"));
    // The saved keys come first in the order of the file, then the defaults it lacks. "music" is
    // already there and keeps its saved false; "sfx" and "vibration" are appended.
    EXPECT_EQ(SavedKeys(), (std::vector<std::string>{"music", "subtitles", "sfx", "vibration"}));
}

TEST_F(SettingsTest, SetBoolStoresCallsTheListenersInOrderThenMarksTheSaveDirty) {
    CreateWorld();
    std::vector<std::string> heard;
    // Only the addresses of these two matter: they give each listener its own subscription key, by
    // which it can be removed later.
    int first = 0, second = 0;
    SettingsDatabase::AddBooleanChangeListener(
        "music", SettingsDatabase::BoolListener(SubscriptionKey::Of(&first), [&](bool value) {
            // Records what a listener can see at the moment it is called: whether GetBool already
            // gives the new value, and whether the save is dirty yet.
            heard.push_back(std::string("first ") + (value ? "on" : "off") +
                            (SettingsDatabase::GetBool("music") == value ? " stored" : " not stored") +
                            (SaveManager::IsDirty() ? " dirty" : " clean"));
        }));
    SettingsDatabase::AddBooleanChangeListener(
        "music", SettingsDatabase::BoolListener(SubscriptionKey::Of(&second), [&](bool value) {
            heard.push_back(std::string("second ") + (value ? "on" : "off"));
        }));
    // Makes the state clean, so that the word "clean" heard by the first listener proves that
    // SetBool sets the dirty flag after the calls and not before.
    SaveManager::ForceSave();

    SettingsDatabase::SetBool("music", false);
    EXPECT_EQ(heard, (std::vector<std::string>{"first off stored clean", "second off"}));
    EXPECT_TRUE(SaveManager::IsDirty());

    SaveManager::ForceSave();
    heard.clear();
    SettingsDatabase::RemoveBooleanChangeListener("music", SubscriptionKey::Of(&first));
    // The setting is already false here. The call still reaches the remaining listener and marks
    // the save dirty, so SetBool does not filter out equal values.
    SettingsDatabase::SetBool("music", false);
    EXPECT_EQ(heard, (std::vector<std::string>{"second off"})) << "the same value notifies again";
    EXPECT_TRUE(SaveManager::IsDirty());
}

// One operation on the key "ghost", which is neither in the defaults nor in a save.
struct UnknownKeyCase {
    const char* name;
    std::function<void()> operation;
};

class SettingsUnknownKeyTest : public SettingsTest, public ::testing::WithParamInterface<UnknownKeyCase> {};

TEST_P(SettingsUnknownKeyTest, LogsTheKeyAndChangesNothing) {
    CreateWorld();
    // Saves first, so that the dirty flag is known to be clean and a flag set by the operation
    // would show at the end.
    SaveManager::ForceSave();
    // Opened after the world is built, so that the count of exactly one entry covers the operation
    // alone.
    LogCapture log;
    GetParam().operation();
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Error);
    EXPECT_EQ(log.Entries()[0].message, "Boolean setting for key [ghost] was not found in database");
    EXPECT_EQ(SavedKeys(), (std::vector<std::string>{"sfx", "music", "vibration"}));
    EXPECT_FALSE(SaveManager::IsDirty());
}

INSTANTIATE_TEST_SUITE_P(
    Operations, SettingsUnknownKeyTest,
    ::testing::Values(UnknownKeyCase{"GetBool", [] { EXPECT_FALSE(SettingsDatabase::GetBool("ghost")); }},
                      UnknownKeyCase{"SetBool", [] { SettingsDatabase::SetBool("ghost", true); }},
                      UnknownKeyCase{"AddListener",
                                     [] {
                                         SettingsDatabase::AddBooleanChangeListener(
                                             "ghost", SettingsDatabase::BoolListener(
                                                          SubscriptionKey::Of(nullptr, 1), [](bool) {}));
                                     }},
                      UnknownKeyCase{"RemoveListener",
                                     [] {
                                         SettingsDatabase::RemoveBooleanChangeListener(
                                             "ghost", SubscriptionKey::Of(nullptr, 1));
                                     }}),
    [](const auto& info) { return std::string(info.param.name); });

// Two toggle items on one key, built on a settings screen after the download.
class SettingsToggleItemTest : public SettingsTest {
protected:
    struct Item {
        GameObject* object;
        Toggle* toggle;
        Image* image;
    };

    // The world, with its first frame, comes before the screen, so the items find loaded values
    // when they are built.
    void SetUp() override {
        SettingsTest::SetUp();
        CreateWorld();
        SceneManager::CreateScene("settings screen", [&](Scene&) {
            _first = MakeItem("first");
            _second = MakeItem("second");
            return true;
        });
        // Counts SetBool calls on "music", including those that repeat the current value, since
        // these notify as well. A toggle that sent back a value it was merely shown would
        // therefore be noticed.
        SettingsDatabase::AddBooleanChangeListener(
            "music", SettingsDatabase::BoolListener(SubscriptionKey::Of(&_sets), [&](bool) { ++_sets; }));
    }

    // Wires the item's private fields through the registry by name while the scene is being built.
    // Both items share the key "music", so a change through one can be watched on the other.
    static Item MakeItem(const std::string& name) {
        GameObject* object = GameObject::Create(name);
        auto* toggle = object->AddComponent<Toggle>();
        auto* image = object->AddComponent<Image>();
        auto* item = object->AddComponent<UI_SettingsToggleItem>();
        Registry::SetField(*item, "_toggle", Ref<Toggle>(toggle));
        Registry::SetField(*item, "_displayImage", Ref<Image>(image));
        Registry::SetField(*item, "_onSprite", std::string("music_on"));
        Registry::SetField(*item, "_offSprite", std::string("music_off"));
        Registry::SetField(*item, "_settingsKey", std::string("music"));
        return {object, toggle, image};
    }

    Item _first{};
    Item _second{};
    int _sets = 0;
};

TEST_F(SettingsToggleItemTest, ShowsTheSettingAndTurnsToggleChangesIntoSetBool) {
    EXPECT_TRUE(_first.toggle->IsOn());
    EXPECT_EQ(_first.image->Sprite(), "music_on");
    EXPECT_EQ(_sets, 0) << "showing the loaded value is no change";

    // The setting starts true, so the click turns it off. The count of 1 also shows that the
    // second item, whose picture changes, does not answer with a SetBool of its own.
    ASSERT_TRUE(_first.toggle->Click());
    EXPECT_EQ(_sets, 1);
    EXPECT_FALSE(SettingsDatabase::GetBool("music"));
    EXPECT_EQ(_first.image->Sprite(), "music_off");
    EXPECT_EQ(_second.image->Sprite(), "music_off") << "another item's picture follows the setting";
    EXPECT_TRUE(_second.toggle->IsOn()) << "its checkmark is set only when it is enabled";
}

TEST_F(SettingsToggleItemTest, EnabledDisabledAndEnabledAgainSendsOneSetBoolPerChange) {
    _first.object->SetActive(false);
    // Leaves the toggle off while the setting is still true, a mismatch that enabling the item has
    // to resolve in favour of the setting.
    _first.toggle->SetIsOn(false);
    EXPECT_EQ(_sets, 0) << "a disabled item forwards nothing";
    SettingsDatabase::SetBool("music", true);
    // The SetBool above repeated the value true but still notified the counting listener, so the
    // count starts again from 0.
    _sets = 0;
    EXPECT_EQ(_first.image->Sprite(), "music_on") << "the picture was set before disabling";

    // Moves the checkmark from off back to on, and the count of 0 below shows that this correction
    // is not sent on as a user's change.
    _first.object->SetActive(true);
    EXPECT_TRUE(_first.toggle->IsOn()) << "enabling shows the current value";
    EXPECT_EQ(_sets, 0);
    ASSERT_TRUE(_first.toggle->Click());
    ASSERT_TRUE(_first.toggle->Click());
    // Two clicks go from on to off and back, one SetBool each. An item still subscribed from
    // before it was disabled would forward each click twice and give 4.
    EXPECT_EQ(_sets, 2);
    EXPECT_TRUE(SettingsDatabase::GetBool("music"));
}

}  // namespace
}  // namespace seaside
