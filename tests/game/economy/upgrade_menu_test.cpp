// The upgrade menu: one row per stat, grouped float, integer, gun, boat; each row's info line, price
// and buy button follow its stat's agent. The upgrade place: centred after the move, left by
// distance or by the trigger's exit, and the upgrade camera goes off either way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_list_layout.h"
#include "engine/tween/tweening.h"
#include "game/characters/character_controller_direction.h"
#include "game/economy/fast_upgrade_place_listener.h"
#include "game/economy/ui_stat_upgrade_menu.h"
#include "game/presentation/transform_move_animation.h"
#include "tests/game/economy/resource_test_support.h"

namespace seaside {
namespace {

using test::ResourceFields;

// Writes upgrade content as JSON assets and checks the rows a menu makes from it, then checks
// separately when an upgrade place turns its camera off. For the menu, SetUp loads the four
// upgrade systems, wires a row template and takes one step, which yields the rows the tests read
// and click. For the place, Enter imitates the scene's trigger and runs the move to its end; the
// tests then walk the player away or report an exit. The rows share one money resource, so a
// single change of balance can alter several buttons.
Json Level(const std::string& name, const Json& value, int price) {
    return {{"_upgradeName", name},
            {"_upgradeValue", value},
            {"_price", {{"_resource", "asset:assets/money.json"}, {"_amount", price}}}};
}

// The first entry of levels is where the stat starts, which is why the callers give it a price of
// 0; the prices that matter belong to the later entries.
Json Stat(const std::string& id, const std::string& statAsset, const Json& levels) {
    return {{"_icon", "icons/" + id}, {"_id", id}, {"_label", "Label " + id}, {"_stat", statAsset},
            {"_upgrades", levels}};
}

Json Group(const std::string& id, const Json& stats) { return {{"_groupId", id}, {"_upgrades", stats}}; }

// One group of each kind; the float group has two stats, so the order inside a group shows too.
class UpgradeMenuTest : public test::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // Tweens are held outside the fixture, so leftovers from an earlier test are stopped
        // before anything is built.
        Tweening::KillAll();
        content.WriteAsset("assets/money.json", "Resource", ResourceFields("money"));
        // The stats reach, capacity, gun and boat use these four assets. Speed gets its own below,
        // because two float stats on one asset would share a value.
        for (const char* type : {"FloatStatAsset", "IntStatAsset", "GunStatAsset", "BoatStatAsset"})
            content.WriteAsset(std::string("assets/") + type + ".json", type, {{"_id", type}});
        content.WriteAsset("assets/speed.json", "FloatStatAsset", {{"_id", "speed"}});
        content.WriteAsset("assets/floats.json", "FloatStatUpgradeSystem",
                           Group("float", {Stat("speed", "asset:assets/speed.json",
                                                {Level("Slow", 1.5, 0), Level("Fast", 2, 100)}),
                                           Stat("reach", "asset:assets/FloatStatAsset.json",
                                                {Level("Short", 3, 0), Level("Long", 4.25, 40)})}));
        // A group with a single stat is spelled as an explicit array, so that the one-element list
        // cannot be taken for the stat object itself.
        content.WriteAsset("assets/ints.json", "IntStatUpgradeSystem",
                           Group("int", Json::array({Stat("capacity", "asset:assets/IntStatAsset.json",
                                              {Level("Small", 10, 0), Level("Big", 12, 250)})})));
        content.WriteAsset(
            "assets/guns.json", "GunStatUpgradeSystem",
            Group("gun", Json::array({Stat("gun", "asset:assets/GunStatAsset.json",
                               Json::array({Level("Gun 1", {{"Multiplier", 1}, {"MaxDetection", 2}, {"NetCapacity", 3}}, 0)}))})));
        content.WriteAsset(
            "assets/boats.json", "BoatStatUpgradeSystem",
            Group("boat", Json::array({Stat("boat", "asset:assets/BoatStatAsset.json",
                                {Level("Boat 1", {{"Level", 1}, {"Speed", 5}, {"VisionRange", 8}, {"Capacity", 20}}, 0),
                                 Level("Boat 2", {{"Level", 2}, {"Speed", 6}, {"VisionRange", 9}, {"Capacity", 30}},
                                       500)})})));
        money = content.Load<Resource>("assets/money.json");
        floats = content.Load<FloatStatUpgradeSystem>("assets/floats.json");
        auto* ints = content.Load<IntStatUpgradeSystem>("assets/ints.json");
        auto* guns = content.Load<GunStatUpgradeSystem>("assets/guns.json");
        auto* boats = content.Load<BoatStatUpgradeSystem>("assets/boats.json");
        ASSERT_TRUE(money && floats && ints && guns && boats);
        // Starts from a known balance at which no priced upgrade can be bought, so the buttons
        // begin disabled.
        money->InitializeValue(0);
        floats->Download();
        ints->Download();
        guns->Download();
        boats->Download();

        SceneManager::CreateScene("menu");
        GameObject* menuObject = GameObject::Create("Menu");
        GameObject* rows = GameObject::Create("Rows", &menuObject->GetTransform());
        rows->AddComponent<RectTransform>();
        rows->AddComponent<VerticalListLayout>()->SetSpacing(4);
        UI_StatUpgradeItem* row = MakeRowTemplate(menuObject);
        auto* menu = menuObject->AddComponent<UI_StatUpgradeMenu>();
        // The references are set after the component is added but before the first Step, so they
        // are in place when the rows are built.
        Set(*menu, "_upgradeSystem", Ref<FloatStatUpgradeSystem>(floats));
        Set(*menu, "_intStatUpgradeSystem", Ref<IntStatUpgradeSystem>(ints));
        Set(*menu, "_gunStatUpgradeSystem", Ref<GunStatUpgradeSystem>(guns));
        Set(*menu, "_boatStatUpgradeSystem", Ref<BoatStatUpgradeSystem>(boats));
        Set(*menu, "_item", Ref<UI_StatUpgradeItem>(row));
        Set(*menu, "_itemsParent", Ref<Transform>(&rows->GetTransform()));
        Step();
        for (const auto& item : menu->Items()) items.push_back(item.Get());
    }
    void TearDown() override {
        Tweening::KillAll();
        WorldTest::TearDown();
    }

    template <class F>
    static void Set(Object& object, const char* field, const F& value) {
        // A fatal assertion returns from this helper alone, not from its caller, so a misspelt
        // field name marks the test as failed while the setup carries on.
        ASSERT_TRUE(Registry::SetField(object, field, value)) << field;
    }
    template <class T>
    static T* Part(GameObject* parent, const char* name) {
        // The name given here is the handle by which TextOf and PartObject find the part again in
        // a copied row, so the two must match.
        GameObject* child = GameObject::Create(name, &parent->GetTransform());
        child->AddComponent<RectTransform>();
        return child->AddComponent<T>();
    }
    // A hidden row inside the menu, as content authors it: its copies are shown.
    static UI_StatUpgradeItem* MakeRowTemplate(GameObject* menu) {
        GameObject* object = GameObject::Create("RowTemplate", &menu->GetTransform());
        // A height of 50 plus the list spacing of 4 puts rows 54 apart; the row at index 2 is
        // therefore expected at y -108.
        object->AddComponent<RectTransform>()->SetSizeDelta({300, 50});
        auto* item = object->AddComponent<UI_StatUpgradeItem>();
        Set(*item, "_iconImage", Ref<Image>(Part<Image>(object, "Icon")));
        Set(*item, "_upgradeLabelText", Ref<Text>(Part<Text>(object, "Label")));
        Set(*item, "_upgradeInfoText", Ref<Text>(Part<Text>(object, "Info")));
        Set(*item, "_upgradeNameText", Ref<Text>(Part<Text>(object, "Name")));
        Set(*item, "_resourceIconImage", Ref<Image>(Part<Image>(object, "PriceIcon")));
        Set(*item, "_resourceCostText", Ref<Text>(Part<Text>(object, "Price")));
        auto* button = Part<Button>(object, "Buy");
        Set(*item, "_upgradeButton", Ref<Button>(button));
        // The call is bound by method name on the template. The tests click the buttons of copies,
        // so in each copy the call has to lead to that copy's own row and not back to the
        // template.
        EXPECT_TRUE(button->OnClick.AddCall(item, "Upgrade"));
        object->SetActive(false);
        return item;
    }

    static const std::string& TextOf(UI_StatUpgradeItem* row, const char* part) {
        return row->GetTransform().Find(part)->GetGameObject().GetComponent<Text>()->GetText();
    }
    static GameObject& PartObject(UI_StatUpgradeItem* row, const char* part) {
        return row->GetTransform().Find(part)->GetGameObject();
    }
    static Button* BuyButton(UI_StatUpgradeItem* row) { return PartObject(row, "Buy").GetComponent<Button>(); }

    test::ScratchContent content;
    Resource* money = nullptr;
    FloatStatUpgradeSystem* floats = nullptr;
    std::vector<UI_StatUpgradeItem*> items;
};

TEST_F(UpgradeMenuTest, RowsListTheStatsGroupedInOrderWithWhatTheNextLevelChanges) {
    struct Row {
        const char* label;
        const char* name;
        const char* info;
        const char* price;
    };
    // Each row shows the name of the level it has, but the price of the next one: speed is at Slow
    // and asks 100 for Fast. Gun has a single level, so it is maxed from the start and a null
    // price stands for hidden price text. Whole values print without decimals, as in 1.5 to 2.
    const Row expected[] = {
        {"Label speed", "Slow", "Increase from 1.5 to 2", "100"},
        {"Label reach", "Short", "Increase from 3 to 4.25", "40"},
        {"Label capacity", "Small", "Increase from 10 to 12", "250"},
        {"Label gun", "Gun 1", "Maxed x1 Targets 2 Net 3", nullptr},
        {"Label boat", "Boat 1", "Increase from Speed 5 Vision 8 Capacity 20 to Speed 6 Vision 9 Capacity 30", "500"},
    };
    // Fatal, because the loop below indexes expected by the number of rows.
    ASSERT_EQ(items.size(), std::size(expected));
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(expected[i].label);
        UI_StatUpgradeItem* row = items[i];
        EXPECT_TRUE(row->GetGameObject().ActiveSelf());
        EXPECT_EQ(TextOf(row, "Label"), expected[i].label);
        EXPECT_EQ(TextOf(row, "Name"), expected[i].name);
        EXPECT_EQ(TextOf(row, "Info"), expected[i].info);
        EXPECT_EQ(PartObject(row, "Price").ActiveSelf(), expected[i].price != nullptr);
        if (expected[i].price) {
            EXPECT_EQ(TextOf(row, "Price"), expected[i].price);
        }
        EXPECT_FALSE(BuyButton(row)->Interactable());
        // Stacked by the list layout, in the same order.
        EXPECT_FLOAT_EQ(row->GetComponent<RectTransform>()->AnchoredPosition().y, -54.0f * static_cast<float>(i));
    }
    EXPECT_EQ(PartObject(items[0], "Icon").GetComponent<Image>()->Sprite(), "icons/speed");
    EXPECT_EQ(PartObject(items[0], "PriceIcon").GetComponent<Image>()->Sprite(), "icons/money");
}

TEST_F(UpgradeMenuTest, TheButtonFollowsAffordabilityAndBuyingTheLastLevelMaxesTheRow) {
    UI_StatUpgradeItem* speed = items.at(0);
    // 99 is one short and 100 is exactly enough, which pins the comparison as inclusive. The later
    // drop to 60 shows that the button also follows a falling balance.
    money->SetAmount(99);
    EXPECT_FALSE(BuyButton(speed)->Interactable());
    money->SetAmount(100);
    EXPECT_TRUE(BuyButton(speed)->Interactable());
    EXPECT_TRUE(BuyButton(items.at(1))->Interactable());  // 40 needed
    EXPECT_FALSE(BuyButton(items.at(2))->Interactable());  // 250 needed
    money->SetAmount(60);
    EXPECT_FALSE(BuyButton(speed)->Interactable());
    money->SetAmount(100);

    // The price takes the whole balance of 100, and the new value 2 reaches the stat asset itself,
    // not just the text of the row.
    EXPECT_TRUE(BuyButton(speed)->Click());
    EXPECT_EQ(money->Amount(), 0);
    EXPECT_FLOAT_EQ(floats->Upgrades().at(0).Stat()->Value(), 2.0f);
    EXPECT_EQ(TextOf(speed, "Info"), "Maxed 2");
    EXPECT_EQ(TextOf(speed, "Name"), "Fast");
    EXPECT_FALSE(PartObject(speed, "Price").ActiveSelf());
    EXPECT_FALSE(PartObject(speed, "PriceIcon").ActiveSelf());
    EXPECT_FALSE(BuyButton(speed)->Interactable());
    // Click reports whether it was accepted, so a disabled button must return false and leave the
    // maxed stat alone.
    EXPECT_FALSE(BuyButton(speed)->Click());

    money->SetAmount(1000);  // a maxed row stays disabled whatever the balance
    EXPECT_FALSE(BuyButton(speed)->Interactable());
}

TEST_F(UpgradeMenuTest, ABadAuthoredFormatIsLoggedAndTheValuesStillShow) {
    UI_StatUpgradeItem* speed = items.at(0);
    // The line has two values to fill in, the current and the next, so index 5 points past them.
    // The expected text drops the authored words and falls back to the bare pair.
    Set(*speed, "_upgradeInfoTextFormat", std::string("from {0} to {5}"));
    // The row was already filled during SetUp with its earlier format, so it is initialized again
    // to build the text from the new one.
    speed->Initialize(floats->Upgrades().at(0).GetUpgradeAgent());
    EXPECT_EQ(TextOf(speed, "Info"), "1.5 > 2");
}

// --- the upgrade place -------------------------------------------------------------------------

class UpgradePlaceTest : public test::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Tweening::KillAll();
        SceneManager::CreateScene("place");
        player = GameObject::Create("Player");
        controller = player->AddComponent<CharacterControllerDirection>();
        GameObject* placeObject = GameObject::Create("Place");
        placeObject->SetActive(false);  // wired up before it wakes, as content does
        placeObject->GetTransform().SetPosition({10, 0, 0});
        camera = GameObject::Create("UpgradeCamera");
        move = placeObject->AddComponent<TransformMoveAnimation>();
        move->Setup(&player->GetTransform(), &placeObject->GetTransform(), 0.2f);
        place = placeObject->AddComponent<FastUpgradePlaceListener>();
        ASSERT_TRUE(Registry::SetField(*place, "_moveAnimation", Ref<TransformMoveAnimation>(move)));
        ASSERT_TRUE(Registry::SetField(*place, "_defaultPosition", Ref<Transform>(&placeObject->GetTransform())));
        ASSERT_TRUE(Registry::SetField(*place, "_upgradeCamera", Ref<GameObject>(camera)));
        // With the place at x 10, a limit of 2 keeps the camera on at x 11.5, which is 1.5 away,
        // and turns it off at x 12.5, which is 2.5 away.
        ASSERT_TRUE(Registry::SetField(*place, "_distanceToDeactivate", 2.0f));
        placeObject->SetActive(true);
        Step();
    }
    void TearDown() override {
        Tweening::KillAll();
        WorldTest::TearDown();
    }
    // What the scene wires to the place's trigger entry.
    void Enter() {
        // The place must know the player before the move arrives, since an arrival without a
        // player centres nobody. The controller is switched off here so that the tests can see the
        // place switch it on again.
        place->PlayerEntered(player);
        camera->SetActive(true);
        controller->SetEnabled(false);
        move->Play();
        // Longer than the 0.2 given to the move in Setup, so the arrival has been handled when
        // Enter returns.
        StepSeconds(0.3f);
    }

    GameObject* player = nullptr;
    CharacterControllerDirection* controller = nullptr;
    GameObject* camera = nullptr;
    TransformMoveAnimation* move = nullptr;
    FastUpgradePlaceListener* place = nullptr;
};

TEST_F(UpgradePlaceTest, CentredPlayerGetsControlBackAndWalkingAwaySwitchesTheCameraOff) {
    Enter();
    EXPECT_TRUE(place->PlayerCentered());
    EXPECT_TRUE(controller->Enabled());
    EXPECT_TRUE(camera->ActiveSelf());

    // Moves the player directly; the Step that follows gives the place a frame in which to measure
    // the distance.
    player->GetTransform().SetPosition({11.5f, 0, 0});
    Step();
    EXPECT_TRUE(camera->ActiveSelf());
    player->GetTransform().SetPosition({12.5f, 0, 0});
    Step();
    EXPECT_FALSE(camera->ActiveSelf());
    EXPECT_FALSE(place->PlayerCentered());
}

TEST_F(UpgradePlaceTest, LeavingThroughTheTriggerWhileCentredSwitchesTheCameraOff) {
    Enter();
    ASSERT_TRUE(place->PlayerCentered());
    // The player still stands at the centre, well inside the distance limit, so the camera can go
    // off only through the exit call.
    place->PlayerExited();
    EXPECT_FALSE(place->PlayerCentered());
    EXPECT_FALSE(camera->ActiveSelf());
    EXPECT_EQ(place->Player(), nullptr);
}

TEST_F(UpgradePlaceTest, AnArrivalAfterThePlayerLeftCentresNothing) {
    place->PlayerEntered(player);
    // Enter is not used here because it would run the move to its end. The exit has to fall
    // between the start and the arrival, and the steps after it let the move finish with no player
    // registered.
    move->Play();
    place->PlayerExited();
    StepSeconds(0.3f);
    EXPECT_FALSE(place->PlayerCentered());
}

}  // namespace
}  // namespace seaside
