// The debug menu on the real level, in a temporary data directory, used through keys, typing and
// clicks where its buttons are drawn: F1 shows and hides it; the money view adds what is typed;
// the time-scale field and its "+1" set the game's time scale; reload restarts with everything
// saved; clear restarts from nothing and leaves no save file behind.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "game/debug/debug_ui_menu.h"
#include "game/debug/debug_ui_resource_view.h"
#include "game/framework/resource.h"
#include "game/persistence/internal_save_handler.h"
#include "tests/scenarios/props_level_input.h"

namespace seaside {
namespace {

class PropsDebugMenuTest : public test::PropsLevelTest {
protected:
    void SetUp() override {
        PropsLevelTest::SetUp();
        if (HasFatalFailure()) return;
        money = Content::Load<Resource>("assets/economy/money.json");
        ASSERT_NE(money, nullptr);
    }

    static GameObject* Panel() { return Object("DebugMenu/Panel"); }
    static Button* PanelButton(const std::string& name) {
        return Object("DebugMenu/Panel/" + name)->GetComponent<Button>();
    }
    static InputField* TimeScaleField() { return Object("DebugMenu/Panel/TimeScale")->GetComponent<InputField>(); }

    // The shown resource view with money's icon: its amount field and Add button.
    struct View {
        InputField* amount = nullptr;
        Button* add = nullptr;
    };
    View MoneyView() const {
        for (Debug_UI_ResourceView* v : FindObjectsOfType<Debug_UI_ResourceView>()) {
            const Transform& view = v->GetTransform();
            const Image* icon = view.Find("Icon")->GetGameObject().GetComponent<Image>();
            if (icon && icon->Sprite() == money->Icon())
                return {view.Find("Amount")->GetGameObject().GetComponent<InputField>(),
                        view.Find("Add")->GetGameObject().GetComponent<Button>()};
        }
        return {};
    }
    void AddMoney(const std::string& typed) {
        const View view = MoneyView();
        ASSERT_TRUE(view.amount && view.add) << "the menu shows a view for money";
        TypeInto(*view.amount, typed);
        ASSERT_TRUE(ClickButton(*view.add));
    }

    // A click on Reload or Clear: the game restarts from the start scene at the end of that frame
    // and is back in the gameplay scene a few frames later.
    void ClickAndRestart(const std::string& button) {
        ASSERT_TRUE(ClickButton(*PanelButton(button)));
        Step(3);
        ASSERT_EQ(SceneManager::ActiveScene()->Name(), "gameplay");
    }
    // The money balance the save file holds, or -1 without a file.
    int SavedMoney() const {
        InternalSaveHandler::WaitForBackgroundWrite();
        if (!test::FileExists(SavePath())) return -1;
        return SaveJson().value(Json::json_pointer("/gameData/resourceData/resources/money"), -2);
    }

    Resource* money = nullptr;
};

TEST_F(PropsDebugMenuTest, F1ShowsAndHidesTheMenuWithItsButtonsOnScreen) {
    EXPECT_FALSE(Panel()->ActiveSelf());
    EXPECT_EQ(DrawnRect(*PanelButton("Reload")), nullptr);
    PressKey(Key::F1);
    ASSERT_TRUE(Panel()->ActiveInHierarchy());
    for (const char* name : {"Reload", "Clear", "TimeScalePlus"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(DrawnRect(*PanelButton(name)), nullptr);
    }
    EXPECT_EQ(MoneyView().amount->GetText(), "100") << "the default amount on a first start";
    PressKey(Key::F1);
    EXPECT_FALSE(Panel()->ActiveSelf());
    EXPECT_EQ(DrawnRect(*PanelButton("Reload")), nullptr);
}

TEST_F(PropsDebugMenuTest, TheMoneyViewAddsWhatIsTypedAndRemembersIt) {
    PressKey(Key::F1);
    struct Case {
        const char* typed;
        int balance;
    };
    const Case cases[] = {{"250", 250}, {"-50", 200}, {"lots", 200}, {"100", 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        AddMoney(c.typed);
        EXPECT_EQ(money->Amount(), c.balance);
    }
    EXPECT_EQ(PreferenceStore::GetString(Debug_UI_Menu::PREFERENCE_KEY).value_or(""),
              R"({"ResourcesAddAmounts":{"money":"100","xp":"100"}})");
}

// Typed and added twice, the largest whole number fills the balance to its limit and no further.
TEST_F(PropsDebugMenuTest, TheMoneyViewStopsAtTheLargestBalance) {
    PressKey(Key::F1);
    for (int press = 0; press < 2; ++press) {
        AddMoney("2147483647");
        EXPECT_EQ(money->Amount(), std::numeric_limits<int>::max());
    }
}

TEST_F(PropsDebugMenuTest, TheTimeScaleFieldAndItsPlusSetTheGamesTimeScale) {
    PressKey(Key::F1);
    InputField* field = TimeScaleField();
    EXPECT_EQ(field->GetText(), "1");
    TypeInto(*field, "2");
    EXPECT_FLOAT_EQ(Time::TimeScale(), 2.0f);
    ASSERT_TRUE(ClickButton(*PanelButton("TimeScalePlus")));
    EXPECT_EQ(field->GetText(), "3");
    EXPECT_FLOAT_EQ(Time::TimeScale(), 3.0f);
    TypeInto(*field, "fast");
    EXPECT_FLOAT_EQ(Time::TimeScale(), 3.0f) << "text that is no number is ignored";

    TypeInto(*field, "0");
    const Vector3 before = PlayerFeet();
    HoldStick({0, 1});
    StepSeconds(0.5f);
    ReleaseStick();
    Step();
    EXPECT_NEAR(glm::distance(PlayerFeet(), before), 0.0f, 1e-4f) << "the game stands still";
    TypeInto(*field, "1");
}

TEST_F(PropsDebugMenuTest, ReloadRestartsWithEverythingSaved) {
    PressKey(Key::F1);
    AddMoney("250");
    ClickAndRestart("Reload");

    EXPECT_EQ(money->Amount(), 250);
    EXPECT_EQ(SavedMoney(), 250);
    ASSERT_NE(Panel(), nullptr) << "a fresh debug menu";
    EXPECT_FALSE(Panel()->ActiveSelf()) << "hidden again after the restart";
    PressKey(Key::F1);
    EXPECT_EQ(MoneyView().amount->GetText(), "250") << "the typed amount is remembered";
}

TEST_F(PropsDebugMenuTest, ClearRestartsFromNothingAndLeavesNoSaveBehind) {
    PressKey(Key::F1);
    AddMoney("250");
    StepSeconds(1.5f);  // the autosave writes the balance
    ASSERT_EQ(SavedMoney(), 250);

    ASSERT_TRUE(ClickButton(*PanelButton("Clear")));
    EXPECT_FALSE(test::FileExists(SavePath())) << "deleted in the click's frame";
    Step(3);
    ASSERT_EQ(SceneManager::ActiveScene()->Name(), "gameplay");
    EXPECT_EQ(money->Amount(), 0) << "all progress is gone";
    StepSeconds(3.0f);  // autosaves of the new game, if any
    EXPECT_LE(SavedMoney(), 0) << "the old balance never comes back";
    EXPECT_EQ(money->Amount(), 0);
}

}  // namespace
}  // namespace seaside
