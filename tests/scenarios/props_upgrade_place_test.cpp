// The upgrade place on the real level, played through the stick, keys and clicks: walking in
// centres the player and brings up the upgrade camera with its menu; the menu lists every stat in
// order with what its next level changes; money added through the debug menu buys a level through
// the row's button; walking off switches the camera off and forgets the player.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/debug/debug_ui_resource_view.h"
#include "game/economy/fast_upgrade_place_listener.h"
#include "game/economy/float_stat_upgrade_system.h"
#include "game/framework/resource.h"
#include "game/economy/ui_stat_upgrade_menu.h"
#include "tests/scenarios/props_level_input.h"

namespace seaside {
namespace {

class PropsUpgradePlaceTest : public test::PropsLevelTest {
protected:
    // The upgrade place opens once the first earning chain stands.
    std::vector<std::string> UnlockedAtStart() const override { return {"cooking_place", "shelf_fried_fish"}; }
    // After a restart the debug menu's amount field drops the first digit typed; these cases add
    // money through it, so they unlock in the running level.
    bool RestartAfterUnlocking() const override { return false; }
    void SetUp() override {
        PropsLevelTest::SetUp();
        if (HasFatalFailure()) return;
        place = At<FastUpgradePlaceListener>("Level/UpgradePlace");
        camera = Object("Level/UpgradePlace/UpgradeCamera");
        money = Content::Load<Resource>("assets/economy/money.json");
        ASSERT_TRUE(place && camera && money);
    }

    // Around the cash desk's pile (which would hand the player its banknotes) and into the place.
    void WalkIntoThePlace() {
        ASSERT_TRUE(WalkTo({-12, 0, -6}, 0.5f));
        // The stick is let go when Player() is set or the feet are within 0.3 of the centre. The
        // tests ask for 0.05, so the last stretch is left to the place's own move. A failed ASSERT
        // ends only this helper, which is why tests that build on it assert PlayerCentered()
        // again.
        ASSERT_TRUE(WalkTo(Centre(), 0.3f, [&] { return place->Player() != nullptr; }))
            << "the place's trigger saw the player";
        StepSeconds(0.5f);  // the move to the centre
    }
    Vector3 Centre() const { return Object("Level/UpgradePlace/Centre")->GetTransform().Position(); }

    // The rows' info lines, in the order the menu lists them.
    std::vector<std::string> InfoLines() const {
        std::vector<std::string> lines;
        for (const GameObject* row : Rows()) lines.push_back(RowText(row, "Info"));
        return lines;
    }
    // Read afresh from the menu at each call, in child order. The pointers are not owned: a test
    // that keeps one across a purchase relies on the menu updating its rows in place.
    std::vector<const GameObject*> Rows() const {
        std::vector<const GameObject*> rows;
        for (const Transform* child : Object("UpgradeMenu/Rows")->GetTransform().Children())
            rows.push_back(&child->GetGameObject());
        return rows;
    }
    // A missing child or Text gives a marker such as "<no Price>", so a comparison fails with a
    // readable message instead of following a null pointer.
    static std::string RowText(const GameObject* row, const std::string& part) {
        const Transform* child = row->GetTransform().Find(part);
        const Text* text = child ? child->GetGameObject().GetComponent<Text>() : nullptr;
        return text ? text->GetText() : "<no " + part + ">";
    }
    // Returns nullptr when the row has no Buy child or that child carries no Button.
    static Button* RowButton(const GameObject* row) {
        const Transform* buy = row->GetTransform().Find("Buy");
        return buy ? buy->GetGameObject().GetComponent<Button>() : nullptr;
    }

    // F1, the amount typed into the money view, its Add button, F1 again.
    void AddMoneyThroughTheDebugMenu(int amount) {
        // PressKey steps two frames, so the view has been drawn by the time ClickButton looks for
        // the rectangle of its Add button.
        PressKey(Key::F1);
        GameObject* view = MoneyView();
        ASSERT_NE(view, nullptr) << "the debug menu shows a view for money";
        auto* field = view->GetTransform().Find("Amount")->GetGameObject().GetComponent<InputField>();
        auto* add = view->GetTransform().Find("Add")->GetGameObject().GetComponent<Button>();
        ASSERT_TRUE(field && add);
        TypeInto(*field, std::to_string(amount));
        ASSERT_TRUE(ClickButton(*add)) << "the Add button is drawn and pressed";
        // ClickAt takes the topmost control at a point, so a debug menu left showing could catch
        // the clicks meant for the rows.
        PressKey(Key::F1);
    }

    // The shown resource view with money's icon.
    GameObject* MoneyView() const {
        // The view is recognised by its sprite and the first match wins, so money's icon must not
        // be shared with another resource.
        for (Debug_UI_ResourceView* v : FindObjectsOfType<Debug_UI_ResourceView>()) {
            GameObject& view = v->GetGameObject();
            const Image* icon = view.GetTransform().Find("Icon")->GetGameObject().GetComponent<Image>();
            if (icon && icon->Sprite() == money->Icon()) return &view;
        }
        return nullptr;
    }

    FastUpgradePlaceListener* place = nullptr;
    GameObject* camera = nullptr;
    Resource* money = nullptr;
};

TEST_F(PropsUpgradePlaceTest, WalkingInCentresThePlayerAndShowsTheMenuOfEveryStatInOrder) {
    EXPECT_FALSE(camera->ActiveSelf());
    WalkIntoThePlace();

    EXPECT_TRUE(place->PlayerCentered());
    EXPECT_NEAR(PlayerFeet().x, Centre().x, 0.05f);
    EXPECT_NEAR(PlayerFeet().z, Centre().z, 0.05f);
    EXPECT_TRUE(player->Enabled()) << "the player may walk again once centred";
    EXPECT_TRUE(camera->ActiveInHierarchy());
    EXPECT_TRUE(Object("UpgradeMenu")->ActiveInHierarchy());
    EXPECT_EQ(At<CameraBrain>("MainCamera")->ActiveVirtualCamera(), camera->GetComponent<VirtualCamera>());

    std::vector<std::string> labels;
    for (const GameObject* row : Rows()) labels.push_back(RowText(row, "Label"));
    EXPECT_EQ(labels, (std::vector<std::string>{"Move Speed", "Assistant Speed", "Carry Capacity", "Assistant Capacity", "Net Gun",
                                                 "Boat"}));
    const std::vector<std::string> lines = InfoLines();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "Increase from 5 to 5.5");
    EXPECT_EQ(lines[1], "Increase from 3 to 3.5");
    EXPECT_EQ(lines[2], "Increase from 5 to 8");
    EXPECT_EQ(lines[4], "Increase from x1 Targets 1 Net 2 to x1.5 Targets 2 Net 4");
    for (const GameObject* row : Rows()) {
        SCOPED_TRACE(RowText(row, "Label"));
        ASSERT_NE(RowButton(row), nullptr);
        EXPECT_FALSE(RowButton(row)->Interactable()) << "nothing is affordable with no money";
        EXPECT_NE(DrawnRect(*RowButton(row)), nullptr) << "the row's button is on screen";
    }
}

TEST_F(PropsUpgradePlaceTest, MoneyFromTheDebugMenuBuysLevelsThroughTheRowsButtons) {
    WalkIntoThePlace();
    ASSERT_TRUE(place->PlayerCentered());
    AddMoneyThroughTheDebugMenu(1000);
    ASSERT_EQ(money->Amount(), 1000);
    const GameObject* speedRow = Rows().at(0);
    const GameObject* assistantRow = Rows().at(1);
    auto* speed = Content::Load<FloatStatAsset>("assets/economy/stats/move_speed.json");
    auto* assistant = Content::Load<FloatStatAsset>("assets/economy/stats/assistant_speed.json");
    ASSERT_TRUE(speed && assistant);
    ASSERT_TRUE(RowButton(speedRow)->Interactable()) << "the button follows the new balance";

    // The assistant's speed to its last level: 200, then 600.
    ASSERT_TRUE(ClickButton(*RowButton(assistantRow)));
    EXPECT_FLOAT_EQ(assistant->Value(), 3.5f);
    EXPECT_EQ(RowText(assistantRow, "Info"), "Increase from 3.5 to 4");
    EXPECT_EQ(RowText(assistantRow, "Price"), "600");
    ASSERT_TRUE(ClickButton(*RowButton(assistantRow)));
    EXPECT_FLOAT_EQ(assistant->Value(), 4.0f);
    EXPECT_EQ(money->Amount(), 200);
    EXPECT_EQ(RowText(assistantRow, "Info"), "Maxed 4");
    EXPECT_FALSE(assistantRow->GetTransform().Find("Price")->GetGameObject().ActiveSelf()) << "no price at the last level";
    EXPECT_FALSE(RowButton(assistantRow)->Interactable());

    // The player's speed once (120); the next level's 350 is more than the 80 left.
    ASSERT_TRUE(ClickButton(*RowButton(speedRow)));
    EXPECT_FLOAT_EQ(speed->Value(), 5.5f);
    EXPECT_EQ(money->Amount(), 80);
    EXPECT_EQ(RowText(speedRow, "Info"), "Increase from 5.5 to 6");
    EXPECT_FALSE(RowButton(speedRow)->Interactable());
    EXPECT_FALSE(ClickButton(*RowButton(speedRow)));
    EXPECT_FLOAT_EQ(speed->Value(), 5.5f);
    EXPECT_EQ(money->Amount(), 80);
    EXPECT_TRUE(place->PlayerCentered()) << "buying keeps the player at the place";
}

TEST_F(PropsUpgradePlaceTest, WalkingOffSwitchesTheCameraOffAndForgetsThePlayer) {
    WalkIntoThePlace();
    ASSERT_TRUE(place->PlayerCentered());

    ASSERT_TRUE(WalkTo(Centre() + Vector3{0, 0, -5}));
    EXPECT_FALSE(place->PlayerCentered());
    EXPECT_FALSE(camera->ActiveSelf());
    EXPECT_FALSE(Object("UpgradeMenu")->ActiveSelf()) << "the menu goes with the camera";
    EXPECT_EQ(place->Player(), nullptr) << "the trigger reported the exit";
    StepSeconds(1.5f);  // the blend back
    EXPECT_NE(At<CameraBrain>("MainCamera")->ActiveVirtualCamera(), camera->GetComponent<VirtualCamera>());

    // Player() was null after the exit, so this stop condition can be met only by a new entry, not
    // by a value left from the first visit.
    ASSERT_TRUE(WalkTo(Centre(), 0.3f, [&] { return place->Player() != nullptr; })) << "and in again";
    StepSeconds(0.5f);
    EXPECT_TRUE(place->PlayerCentered());
    EXPECT_TRUE(camera->ActiveSelf());
}

}  // namespace
}  // namespace seaside
