// The autopilot's choice at the upgrade place on the real level, played through the joystick and
// the menu's buttons it presses: with money to spare during a quest that waits for no money, it buys
// what holds the shop back, and what it buys is measured before and after. The net gun (the catch) comes first; the assistants' speed
// only once an assistant is at work, and then the hired carrier walks faster.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/seaside/autopilot.h"
#include "apps/seaside/upgrade_purchases.h"
#include "engine/content/content.h"
#include "engine/time/time.h"
#include "game/characters/character_controller_destination.h"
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

    // Plays `seconds` with the autopilot at the controls, counting the levels it buys.
    void Autopilot(float seconds) {
        app::Autopilot autopilot;
        for (float t = 0; t < seconds; t += kFrame) {
            autopilot.BeforeFrame();
            Step();
            autopilot.AfterFrame();
            purchases.AfterFrame(Time::TimeSinceStart());
        }
        ReleaseStick();
        Step();
    }
    long long Bought(const std::string& stat) const {
        for (const auto& [id, count] : purchases.Counts())
            if (id == stat) return count;
        return 0;
    }
    static void GiveMoney(int amount) { Content::Load<Resource>("assets/economy/money.json")->SetAmount(amount); }
    static const Gun& BoatGun() { return *Object("Level/BoatDock/Boat/Gun")->GetComponent<Gun>(); }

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

}  // namespace
}  // namespace seaside
