// The debug menu: remembered amounts in the preference store, adding resources, the time scale, and
// the reload handler's save-and-restart and clear-and-restart.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <thread>

#include "engine/core/application.h"
#include "engine/core/registry.h"
#include "engine/io/preference_store.h"
#include "engine/time/time.h"
#include "engine/tween/tweening.h"
#include "engine/ui/input_field.h"
#include "game/debug/debug_menu_save_data.h"
#include "game/debug/debug_reload_handler.h"
#include "game/debug/debug_ui_menu.h"
#include "game/debug/debug_ui_resource_view.h"
#include "game/economy/resource_system.h"
#include "game/persistence/save_test_world.h"
#include "tests/engine/io/test_file_systems.h"
#include "tests/game/economy/resource_test_support.h"

namespace seaside {
namespace {

// Drives the debug menu and the reload handler inside a test world by typing into fields and
// calling their actions, then reads back the preference store, the balances, the time scale or the
// save. The menu cases load two resources from scratch content files and call BuildMenu first,
// because the row helpers look in the container it sets. The reload cases register a scene in the
// build list instead, and its builder counts its runs, so a restart shows as a higher count. Their
// actions run from a component's Update, so they meet the autosave of the same frame. Time scale
// and build list are global, so TearDown resets them.
class DebugMenuTest : public test::SaveWorldTest {
protected:
    void SetUp() override {
        SaveWorldTest::SetUp();
        Tweening::KillAll();
        content.WriteAsset("assets/money.json", "Resource", test::ResourceFields("money", 500));
        content.WriteAsset("assets/gems.json", "Resource", test::ResourceFields("gems"));
        // The order of this list is the order of the menu's rows: index 0 is money and index 1 is
        // gems in AmountField and View.
        content.Write("assets/resources.json",
                      Json{{"type", "ResourceSystem"},
                           {"fields", {{"resources", {"asset:assets/money.json", "asset:assets/gems.json"}}}}});
        money = content.Load<Resource>("assets/money.json");
        system = content.Load<ResourceSystem>("assets/resources.json");
        ASSERT_TRUE(money && system);
        // Gives the balance a known 500 before a menu is built on it; the cases for adding
        // resources work out their results from this number.
        money->InitializeValue(500);
    }
    void TearDown() override {
        // The time scale is static and would carry over into the next test if a case ended on
        // another value, such as 2.5 or 0.
        Time::SetTimeScale(1);
        Tweening::KillAll();
        SaveWorldTest::TearDown();
    }

    // The menu with its hidden resource-view template and its time-scale field, as content builds it.
    Debug_UI_Menu* BuildMenu() {
        Debug_UI_Menu* menu = nullptr;
        SceneManager::CreateScene("debug", [&](Scene&) {
            GameObject* root = GameObject::Create("DebugMenu");
            GameObject* container = GameObject::Create("Resources", &root->GetTransform());
            GameObject* view = GameObject::Create("ResourceView", &root->GetTransform());
            // The template is inactive and sits beside the container, not in it, so the
            // container's child count covers just the rows the menu makes.
            view->SetActive(false);
            auto* viewComponent = view->AddComponent<Debug_UI_ResourceView>();
            auto* amount = GameObject::Create("Amount", &view->GetTransform())->AddComponent<InputField>();
            Registry::SetField(*viewComponent, "_amountInput", Ref<InputField>(amount));
            timeScale = GameObject::Create("TimeScale", &root->GetTransform())->AddComponent<InputField>();
            menu = root->AddComponent<Debug_UI_Menu>();
            Registry::SetField(*menu, "_defaultResourceAddAmount", 25);
            Registry::SetField(*menu, "_resourceSystem", Ref<ResourceSystem>(system));
            Registry::SetField(*menu, "_resourceView", Ref<Debug_UI_ResourceView>(viewComponent));
            Registry::SetField(*menu, "_resourceViewContainer", Ref<Transform>(&container->GetTransform()));
            Registry::SetField(*menu, "_timeScaleInputField", Ref<InputField>(timeScale));
            return true;
        });
        // Runs a frame so that callers look at a menu that has already made its rows and filled
        // its fields.
        Step();
        // The builder's `container` is a local that hides this field, so the field has to be set
        // here, by the name the builder gave the object. Renaming "Resources" in one place only
        // would break the lookup.
        container = &menu->GetTransform().Find("Resources")->GetGameObject();
        return menu;
    }
    // Needs a built menu and an index below the row count. The field is found by the child name
    // "Amount", which a row takes over from the template.
    InputField* AmountField(std::size_t index) const {
        return container->GetTransform().GetChild(index)->Find("Amount")->GetGameObject().GetComponent<InputField>();
    }
    Debug_UI_ResourceView* View(std::size_t index) const {
        return container->GetTransform().GetChild(index)->GetGameObject().GetComponent<Debug_UI_ResourceView>();
    }

    test::ScratchContent content;
    Resource* money = nullptr;
    ResourceSystem* system = nullptr;
    InputField* timeScale = nullptr;
    GameObject* container = nullptr;
};

TEST_F(DebugMenuTest, FirstStartOffersTheDefaultAmountAndTypedAmountsSurviveARestart) {
    BuildMenu();
    ASSERT_EQ(container->GetTransform().ChildCount(), 2u);
    EXPECT_EQ(AmountField(0)->GetText(), "25");
    EXPECT_EQ(AmountField(1)->GetText(), "25");
    // The defaults are stored by the first build, before anything is typed, and as strings keyed
    // by resource id.
    EXPECT_EQ(PreferenceStore::GetString(Debug_UI_Menu::PREFERENCE_KEY).value_or(""),
              R"({"ResourcesAddAmounts":{"money":"25","gems":"25"}})");

    // Only the gems amount changes, so 25 for money and 7 for gems after the restart show that
    // amounts are remembered per resource.
    AmountField(1)->Type("7");
    Relaunch();
    BuildMenu();
    EXPECT_EQ(AmountField(0)->GetText(), "25");
    EXPECT_EQ(AmountField(1)->GetText(), "7");
}

TEST_F(DebugMenuTest, AStoredStateOfTheWrongShapeStartsAfresh) {
    // The last text is valid JSON with the right key, but its amount is the number 5 where the
    // menu stores strings. It is dropped as well: the field shows 25, not 5.
    const char* stored[] = {"", "not json", "[1]", R"({"ResourcesAddAmounts":{"money":5}})"};
    for (const char* text : stored) {
        SCOPED_TRACE(text);
        // Has to come before the relaunch and the build, since the menu built after them is the
        // one that reads it.
        PreferenceStore::SetString(Debug_UI_Menu::PREFERENCE_KEY, text);
        Relaunch();
        BuildMenu();
        EXPECT_EQ(AmountField(0)->GetText(), "25");
    }
    // A record without amounts is used as it is: no field gets a default.
    PreferenceStore::SetString(Debug_UI_Menu::PREFERENCE_KEY, "{}");
    Relaunch();
    BuildMenu();
    EXPECT_EQ(AmountField(0)->GetText(), "");
}

TEST_F(DebugMenuTest, AddResourceAddsTheTypedWholeNumber) {
    BuildMenu();
    struct Case {
        const char* text;
        int balance;
    };
    // From a balance of 500, "100" gives 600, "-50" gives 450, and " 20 " gives 520 because spaces
    // around the number are accepted. "1.5" is refused as a whole and not cut down to 1, so the
    // balance stays 500.
    const Case cases[] = {{"100", 600}, {"-50", 450}, {" 20 ", 520}, {"abc", 500}, {"1.5", 500}, {"", 500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Puts the balance back for each pass; otherwise "-50" would start from the 600 left by
        // "100" and end at 550.
        money->SetAmount(500);
        AmountField(0)->Type(c.text);
        View(0)->AddResource();
        EXPECT_EQ(money->Amount(), c.balance);
    }
}

// An addition past what a balance can hold stops at its limit instead of wrapping around.
TEST_F(DebugMenuTest, AddResourceStopsAtTheLimitsOfTheBalance) {
    BuildMenu();
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case {
        int start;
        const char* text;
        int balance;
    };
    // The limit applies to the sum, not to the typed number. The first three sums leave the int
    // range and stop at its nearer end, while 2147483647 - 2147483648 fits and has to come out as
    // exactly -1.
    const Case cases[] = {{kMax - 50, "2147483647", kMax},
                          {kMax, "1", kMax},
                          {kMin + 50, "-2147483648", kMin},
                          {kMax, "-2147483648", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " + " + c.text);
        money->SetAmount(c.start);
        AmountField(0)->Type(c.text);
        View(0)->AddResource();
        EXPECT_EQ(money->Amount(), c.balance);
    }
}

TEST_F(DebugMenuTest, TheTimeScaleFieldSetsTheGamesTimeScale) {
    BuildMenu();
    EXPECT_EQ(timeScale->GetText(), "1");
    timeScale->Type("2.5");
    EXPECT_FLOAT_EQ(Time::TimeScale(), 2.5f);
    // Text that is not a number leaves the scale at the last good value, 2.5, whereas 0 below is a
    // valid entry and stops game time.
    timeScale->Type("fast");
    EXPECT_FLOAT_EQ(Time::TimeScale(), 2.5f);
    timeScale->Type("0");
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.0f);
    // Building again points `timeScale` at the new menu's field, which is the one read next. The
    // scale is still 0 from the typing above, so one increment brings it to 1.
    BuildMenu()->IncrementTimeScale();
    EXPECT_EQ(timeScale->GetText(), "1");
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
}

// --- reload and clear ----------------------------------------------------------------------------

// Calls an action from its Update in the frame after it is armed: a button pressed during play.
class Press : public Component {
public:
    std::function<void()> action;
    void Update() override {
        if (!action) return;
        // The action is moved into a local and the field cleared before the call, so it fires
        // once, and the running function does not depend on this component, whose scene the action
        // may reload.
        auto run = std::move(action);
        action = nullptr;
        run();
    }
};

// A start scene with the save chain under a persistent parent and the reload handler; autosave runs
// every real-time frame (the frames here last as long as its interval).
class DebugReloadTest : public test::SaveWorldTest {
protected:
    static constexpr float Frame = 0.25f;

    void SetUp() override {
        SaveWorldTest::SetUp();
        // The builder runs again at each restart. It captures the fixture, counts the start and
        // replaces `press`, so the list must not outlive the test.
        SceneManager::SetBuildList({{"start", [this](Scene&) {
                                         ++starts;
                                         GameObject* persistent = GameObject::Create("Persistent");
                                         persistent->AddComponent<InternalSaveHandler>();
                                         auto* manager = persistent->AddComponent<SaveManager>();
                                         Registry::SetField(*manager, "_autoSave", true);
                                         Registry::SetField(*manager, "_saveIntervalSeconds", Frame);
                                         DontDestroyOnLoad(persistent);
                                         GameObject* handlerObject = GameObject::Create("Reload");
                                         auto* handler = handlerObject->AddComponent<Debug_ReloadHandler>();
                                         Registry::SetField(*handler, "_persistentObjectsParent",
                                                            Ref<GameObject>(persistent));
                                         press = GameObject::Create("Press")->AddComponent<Press>();
                                         return true;
                                     }}});
        // Index 0 is the only entry of the build list. After this load and step `starts` is 1, the
        // base for the counts in the tests.
        ASSERT_TRUE(SceneManager::LoadScene(0));
        Step(1, Frame);
    }
    void TearDown() override {
        SceneManager::SetBuildList({});
        SaveWorldTest::TearDown();
    }
    // The step both runs the armed action and lets one autosave interval pass. A restart asked for
    // by the action is complete when this returns, and `press` then belongs to the new scene.
    void PressInNextFrame(std::function<void()> action) {
        press->action = std::move(action);
        Step(1, Frame);
    }

    int starts = 0;
    Press* press = nullptr;
};

TEST_F(DebugReloadTest, ReloadSavesWhatIsCurrentAndStartsAgain) {
    PressInNextFrame([] {
        // The value is only uploaded, with no save forced, so it can reach the new run only if the
        // reload itself saves it.
        SaveManager::Upload("progress", std::string("level 3"));
        Debug_ReloadHandler::SaveAndReload();
    });
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(SaveJson().value("progress", ""), "level 3");
    EXPECT_EQ(InternalSaveHandler::Root().value("progress", ""), "level 3");  // read back by the new store
}

// After a clear, nothing of this run writes the old state back before the restart: not the
// autosave due in the same frame, not the app being sent to the background, not a reload pressed
// right after.
TEST_F(DebugReloadTest, ClearLeavesNoSaveBehind) {
    // Each entry runs straight after the clear, in the same frame. The empty one leaves the
    // autosave as the only thing that could write.
    const std::function<void()> after[] = {[] {}, [] { Application::SetPaused(true); },
                                           [] { Debug_ReloadHandler::SaveAndReload(); }};
    for (std::size_t i = 0; i < std::size(after); ++i) {
        SCOPED_TRACE(i);
        // Puts a finished save on disk first, so the missing file at the end is due to the clear
        // and not to a save that never happened.
        SaveManager::Upload("progress", std::string("level 3"));
        Step(1, Frame);
        InternalSaveHandler::WaitForBackgroundWrite();
        ASSERT_TRUE(test::FileExists(SavePath()));
        const int startsBefore = starts;
        PressInNextFrame([&] {
            // Changes the data in the frame of the clear, so the autosave due then has something
            // new it could write.
            SaveManager::Upload("progress", std::string("level 4"));
            Debug_ReloadHandler::ClearSaveDataAndReload();
            after[i]();
        });
        Application::SetPaused(false);
        // A write started after the clear would run in the background; waiting for it makes a file
        // that came back visible to the next check.
        InternalSaveHandler::WaitForBackgroundWrite();
        EXPECT_FALSE(test::FileExists(SavePath()));
        // Exactly one restart is expected, also in the pass where a second reload is asked for
        // right after the clear.
        EXPECT_EQ(starts, startsBefore + 1);
        EXPECT_FALSE(InternalSaveHandler::Root().contains("progress"));
        EXPECT_FALSE(Debug_ReloadHandler::SaveDataCleared());  // the new world may save again
        Step(1, Frame);
    }
}

// A background write still running when the save is cleared would put the old state back after the
// delete: the clear waits for it first.
TEST_F(DebugReloadTest, ClearWaitsForAWriteInFlight) {
    test::BlockingFileSystem files;
    // Declared after `files`, so the scope ends before the file system it refers to is destroyed.
    const ScopedFileSystem scoped(files);
    SaveManager::Upload("progress", std::string("level 3"));
    Step(1, Frame);  // the autosave's write is held half way
    // Makes sure the write has begun, so the clear below really meets one in flight.
    files.WaitUntilWriting();
    // The release needs its own thread because the main thread is held inside the clear until the
    // write ends. The 50 ms give the clear time to get there; a clear that did not wait would
    // delete first and find the file written again.
    std::thread release([&files] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        files.Release();
    });
    PressInNextFrame([] { Debug_ReloadHandler::ClearSaveDataAndReload(); });
    // A thread must be joined before its object is destroyed, and this one also uses `files`.
    release.join();
    InternalSaveHandler::WaitForBackgroundWrite();
    EXPECT_FALSE(test::FileExists(SavePath()));
}

}  // namespace
}  // namespace seaside
