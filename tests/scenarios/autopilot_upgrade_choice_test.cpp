// The autopilot's choice at the upgrade place on the real level, played through the joystick and
// the menu's buttons it presses: with money to spare during a quest that waits for no money, it buys
// what holds the shop back, and what it buys is measured before and after. The net gun (the catch) comes first; the boat once
// trips at sea take a good share of the time, and then the boat sails faster and sees farther; the
// assistants' stats only once an assistant is at work, and then the hired carrier walks faster and
// carries more.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/seaside/autopilot.h"
#include "apps/seaside/upgrade_purchases.h"
#include "engine/content/content.h"
#include "engine/time/time.h"
#include "game/characters/character_controller_destination.h"
#include "game/characters/character_controller_direction.h"
#include "game/fishing/boat_vision.h"
#include "game/fishing/fish_stacks.h"
#include "game/fishing/gun.h"
#include "game/framework/resource.h"
#include "game/guidance/quests/quest_system.h"
#include "tests/scenarios/props_level_input.h"

namespace seaside {
namespace {

class AutopilotUpgradeChoiceTest : public test::PropsLevelTest {
protected:
    // The upgrade place opens once the first earning chain stands.
    std::vector<std::string> UnlockedAtStart() const override { return {"cooking_place", "shelf_fried_fish"}; }

    // Quits and starts again from a save at the quest "catch_fish" (a quest that waits for no
    // money) with these unlockables bought.
    void RestartAtTheCatchQuest(std::initializer_list<const char*> ids) {
        SaveManager::ForceSave();
        InternalSaveHandler::WaitForBackgroundWrite();
        const std::string path = DataDirectory::Path() + "/" + InternalSaveHandler::SaveFileName;
        Json save = Json::parse(test::ReadFileBytes(path));
        for (const char* id : ids) save["unlockableData"][id] = Json{{"Unlocked", true}};
        save["questSystemSaveData"]["CurrentQuestIndex"] = kCatchQuest;
        test::WriteFileBytes(path, save.dump(2));
        Relaunch();
        Content::Close();
        StartLevel();
        player = At<CharacterControllerDirection>("Player");
        walker = At<CharacterControllerDestination>("Walker");
        joystick = At<Joystick>("HUD/Joystick");
        StepSeconds(3.0f);  // the next quest begins a moment after the level is back
        const QuestBase* quest = QuestSystem::Instance()->CurrentQuest();
        ASSERT_NE(quest, nullptr);
        ASSERT_EQ(quest->QuestId(), "catch_fish");
    }
    static constexpr int kCatchQuest = 4;

    // Plays `seconds` with the autopilot at the controls, counting the levels it buys; `afterFrame`
    // sees every frame.
    template <class AfterFrame>
    void Autopilot(float seconds, AfterFrame afterFrame) {
        app::Autopilot autopilot;
        for (float t = 0; t < seconds; t += kFrame) {
            autopilot.BeforeFrame();
            Step();
            autopilot.AfterFrame();
            purchases.AfterFrame(Time::TimeSinceStart());
            afterFrame();
        }
        ReleaseStick();
        Step();
    }
    void Autopilot(float seconds) {
        Autopilot(seconds, [] {});
    }
    long long Bought(const std::string& stat) const {
        for (const auto& [id, count] : purchases.Counts())
            if (id == stat) return count;
        return 0;
    }
    static void GiveMoney(int amount) { Content::Load<Resource>("assets/economy/money.json")->SetAmount(amount); }
    static const Gun& BoatGun() { return *Object("Level/BoatDock/Boat/Gun")->GetComponent<Gun>(); }
    static GameObject& Boat() { return *Object("Level/BoatDock/Boat"); }

    app::UpgradePurchases purchases;
};

TEST_F(AutopilotUpgradeChoiceTest, WithMoneyToSpareItBuysTheGunAndNoAssistantStatsBeforeAnyoneIsHired) {
    RestartAtTheCatchQuest({"cooking_place", "shelf_fried_fish"});
    if (HasFatalFailure()) return;
    const int netsBefore = BoatGun().NetCapacity();
    GiveMoney(1000);
    Autopilot(40.0f);
    EXPECT_EQ(Bought("gun"), 1);
    EXPECT_GT(BoatGun().NetCapacity(), netsBefore) << "the boat's gun casts more nets";
    EXPECT_EQ(Bought("assistant_speed"), 0) << "nobody to use it";
    EXPECT_EQ(Bought("assistant_capacity"), 0);
}

TEST_F(AutopilotUpgradeChoiceTest, OnceTheCarrierIsAtWorkItBuysTheAssistantsSpeedAndTheCarrierWalksFaster) {
    RestartAtTheCatchQuest({"cooking_place", "shelf_fried_fish", "assistant_carrier"});
    if (HasFatalFailure()) return;
    auto* carrier = Object("Level/AssistantCarrier")->GetComponent<CharacterControllerDestination>();
    ASSERT_TRUE(carrier->GetGameObject().ActiveInHierarchy());
    const float before = carrier->BaseMoveSpeed();
    GiveMoney(1000);
    Autopilot(40.0f);
    EXPECT_EQ(Bought("assistant_speed"), 1);
    EXPECT_GT(carrier->BaseMoveSpeed(), before);
}

// The catch quest sends the player to sea: once the trips take a good share of the time, the boat
// is bought with money to spare, and the boat sails faster (its fastest frame on the water, before
// and after) and sees farther.
TEST_F(AutopilotUpgradeChoiceTest, OnceTripsAtSeaTakeAGoodShareOfTheTimeItBuysTheFasterBoat) {
    RestartAtTheCatchQuest({"cooking_place", "shelf_fried_fish"});
    if (HasFatalFailure()) return;
    const float visionBefore = Boat().GetTransform().Find("Gun")->GetGameObject().GetComponent<BoatVision>()->Radius();
    float fastestBefore = 0, fastestAfter = 0;
    Vector3 last = Boat().GetTransform().Position();
    bool given = false;
    const double start = Time::TimeSinceStart();
    Autopilot(240.0f, [&] {
        if (!given && Time::TimeSinceStart() - start > 100.0) {  // after a trip or two: money to spare
            GiveMoney(1000);
            given = true;
        }
        const Vector3 now = Boat().GetTransform().Position();
        const float speed = glm::length(Vector2{now.x - last.x, now.z - last.z}) / kFrame;
        last = now;
        if (now.z < 30.0f) return;  // out at sea, clear of the stop's align tween
        float& fastest = Bought("boat") == 0 ? fastestBefore : fastestAfter;
        fastest = std::max(fastest, speed);
    });
    ASSERT_EQ(Bought("boat"), 1);
    EXPECT_EQ(Bought("gun"), 1) << "the catch first";
    EXPECT_GT(Boat().GetTransform().Find("Gun")->GetGameObject().GetComponent<BoatVision>()->Radius(), visionBefore);
    EXPECT_GT(fastestBefore, 0.0f) << "sailed before the purchase";
    EXPECT_GT(fastestAfter, fastestBefore * 1.2f) << "the bought boat sails faster";
}

// With the carrier at work and money to spare, the assistants' capacity
// pays most for its price (a feeder's walk carries a larger load): it is bought first.
TEST_F(AutopilotUpgradeChoiceTest, WithTheCarrierAtWorkItBuysTheAssistantsCapacityAndTheCarrierCarriesMore) {
    RestartAtTheCatchQuest({"cooking_place", "shelf_fried_fish", "assistant_carrier"});
    if (HasFatalFailure()) return;
    const FishStack& load = *Object("Level/AssistantCarrier")->GetTransform().Find("Carry")->GetGameObject().GetComponent<FishStack>();
    const int before = load.Capacity().Value();
    GiveMoney(1000);
    Autopilot(40.0f);
    EXPECT_EQ(Bought("assistant_capacity"), 1);
    EXPECT_GT(load.Capacity().Value(), before) << "the carrier carries more";
}

}  // namespace
}  // namespace seaside
