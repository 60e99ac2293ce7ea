// Unlock spots: the player's money turned into banknotes that fly into the spot, the rising
// denominations, a balance that runs out, restored records and the unlock they lead to.
#include <gtest/gtest.h>

#include "apps/seaside/run_statistics.h"
#include "engine/tween/tweening.h"
#include "engine/ui/text.h"
#include "game/economy/money_source.h"
#include "game/economy/resource_collector_object_unlocker.h"
#include "game/economy/resource_collector_save_handler.h"
#include "game/economy/resource_collector_ui.h"
#include "game/persistence/scene_objects_data_loader.h"
#include "tests/game/carry/carry_test_world.h"
#include "tests/game/economy/unlockable_test_world.h"

namespace seaside {
namespace {

// Plays out the paying of an unlock spot in a small simulated scene, with time moved on by
// explicit steps. A player object holding a money source is put onto the spot's trigger; the
// collector then draws notes from the source, which pays for a note as it gives it, and the
// collected value rises toward the need. A full spot unlocks its object through the unlockable
// manager and hides itself. The manager is therefore created before the spot's scene in each test.
// The last test has no player and lets a saved record alone decide the spot's state.
class UnlockSpotTest : public test::UnlockableWorldTest {
protected:
    RunStatistics statistics;  // the test's counters, from its start

    void SetUp() override {
        UnlockableWorldTest::SetUp();
        Tweening::KillAll();
    }
    // Tweens are stopped while the test world still stands, so that none is left running on
    // objects the base class is about to take down.
    void TearDown() override {
        Tweening::KillAll();
        UnlockableWorldTest::TearDown();
    }

    // Plain pointers to components owned by the scene; they are usable only while that scene and
    // its objects exist.
    struct Spot {
        MoneyCollector* collector = nullptr;
        Text* remaining = nullptr;
        ResourceCollectorSaveHandler* save = nullptr;
    };

    // The gameplay scene: the money pool, a spot needing `need` that unlocks "Shelf", the loader.
    Spot CreateSpot(int need, bool withPlayer = false) {
        Spot spot;
        // The callback fills spot by reference and runs before CreateScene returns, so the
        // pointers are set when the spot is handed back.
        SceneManager::CreateScene("gameplay", [&](Scene&) {
            test::CreateMoneyPool();
            GameObject* object = GameObject::Create("ShelfSpot");
            // The object stays inactive while its parts are added and wired, so the trigger, the
            // need, the save key and the label are in place when it is switched on.
            object->SetActive(false);
            object->AddComponent<BoxCollider>()->SetIsTrigger(true);
            auto* trigger = object->AddComponent<SimpleTrigger>();
            trigger->SetTriggerType(SimpleTrigger::TriggerType::Component);
            // The trigger reacts to a component by its name, so it is the MoneySource on the
            // player that sets the spot off.
            trigger->SetStringValue("MoneySource");
            spot.collector = object->AddComponent<MoneyCollector>();
            spot.collector->SetTrigger(trigger);
            spot.collector->SetNeededValue(need);
            spot.collector->SetFlight(0.2f, 1.0f);
            spot.save = object->AddComponent<ResourceCollectorSaveHandler>();
            spot.save->SetDatabaseKey("shelfSpot");
            object->AddComponent<ResourceCollectorObjectUnlocker>()->SetUnlockableId("Shelf");
            auto* ui = object->AddComponent<ResourceCollectorUI>();
            GameObject* label = GameObject::Create("Remaining", &object->GetTransform());
            spot.remaining = label->AddComponent<Text>();
            // The field is set by its registered name, so renaming it in the UI component has to
            // be followed here.
            Registry::SetField(*ui, "_remainingAmountText", Ref<Text>(spot.remaining));
            object->SetActive(true);
            // Twenty units from the spot at the origin, so nothing is paid until a test walks the
            // player over.
            if (withPlayer) CreatePlayer({20, 0, 0});
            GameObject::Create("Loader")->AddComponent<SceneObjectsDataLoader>();
            return true;
        });
        return spot;
    }

    // The source pays out of the fixture's money resource, which lets tests set and read the
    // balance directly. A scene must be active or under construction, since the player is created
    // in it.
    MoneySource* CreatePlayer(const Vector3& at) {
        GameObject* player = GameObject::Create("Player");
        player->GetTransform().SetPosition(at);
        player->AddComponent<SphereCollider>()->SetRadius(0.3f);
        auto* source = player->AddComponent<MoneySource>();
        source->SetResource(&money);
        return source;
    }
    static GameObject* Player() { return SceneManager::ActiveScene()->Find("Player"); }
    // Moves the player in one jump, and the spot responds in the steps that follow. A player has
    // to exist already, so the spot must have been created with one.
    static void Walk(const Vector3& to) { Player()->GetTransform().SetPosition(to); }

    Resource money;
};

TEST_F(UnlockSpotTest, ASourceGivesWhatItHasAndPaysAtOnce) {
    CreateManager({test::Unlockable("Shelf")});
    CreateSpot(100);
    MoneySource* source = CreatePlayer({20, 0, 0});
    // Asked without an amount, the source gives 5 if the balance covers it and otherwise all that
    // is left: 100 pays 5 and keeps 95, while 3 pays 3 and keeps 0.
    const std::pair<int, int> cases[] = {{100, 5}, {3, 3}};  // balance, value of GetObject()
    for (const auto& [balance, value] : cases) {
        money.SetAmount(balance);
        MoneyObject* note = source->GetObject();
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->Value(), value);
        EXPECT_EQ(money.Amount(), balance - value);
        note->ReturnToPool();
    }
    // An empty source returns null even for an explicit amount, so callers must be ready for no
    // note at all.
    money.SetAmount(0);
    EXPECT_FALSE(source->HasObject());
    EXPECT_EQ(source->GetObject(10), nullptr);
}

TEST_F(UnlockSpotTest, APlayerWithTooLittleMoneyPaysWhatHeHasAndTheSpotKeepsWaiting) {
    CreateManager({test::Unlockable("Shelf")});
    Spot spot = CreateSpot(100, /*withPlayer=*/true);
    // Less than the need of 100: all 30 go into the spot, and the label shows the missing 70.
    money.SetAmount(30);
    Walk({0, 0, 0});
    StepSeconds(4.0f);
    EXPECT_EQ(spot.collector->CurrentValue(), 30);
    EXPECT_EQ(money.Amount(), 0);
    EXPECT_EQ(spot.remaining->GetText(), "70");
    EXPECT_TRUE(spot.collector->IsCollecting());
    EXPECT_EQ(statistics.MoneySpent(), 30);
    // The player has not moved, so the new money is taken up without entering the trigger again.
    // 200 more than covers the missing 70.
    money.SetAmount(200);
    StepSeconds(4.0f);
    EXPECT_TRUE(spot.collector->IsCollected());
    EXPECT_FALSE(spot.collector->GetGameObject().ActiveSelf()) << "a paid spot hides itself";
    EXPECT_TRUE(UnlockableManager::Instance()->IsObjectUnlocked("Shelf"));
    EXPECT_EQ(statistics.Unlocks(), std::vector<std::string>{"Shelf"});
}

TEST_F(UnlockSpotTest, DenominationsRiseWithTheCollectingClockAndStopAtTheNeed) {
    CreateManager({test::Unlockable("Shelf")});
    Spot spot = CreateSpot(25, true);
    // Far above the need of 25, so the need and not the balance sets the size of the last note.
    money.SetAmount(1000);
    std::vector<int> given;
    // Notes are recorded as the source gives them, not as they land, so the list shows the
    // denominations in the order they were asked for.
    Player()->GetComponent<MoneySource>()->OnGiveObject.Subscribe(
        SubscriptionKey::Of(this), [&](MoneyObject* note) { given.push_back(note->Value()); });
    int completions = 0;
    spot.collector->OnCollectCompleted.Subscribe(SubscriptionKey::Of(this), [&] { ++completions; });
    Walk({0, 0, 0});
    StepSeconds(1.05f);
    EXPECT_TRUE(given.empty()) << "the first object waits 1.1 s";
    StepSeconds(1.0f);
    // 10 at the curve's start, round(13.8) at 0.1 s, then only the 1 still missing.
    EXPECT_EQ(given, (std::vector<int>{10, 14, 1}));
    EXPECT_EQ(spot.collector->CurrentValue(), 25);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(money.Amount(), 975);
}

TEST_F(UnlockSpotTest, ASavedRecordRestoresTheSpotAtLoad) {
    struct Case {
        const char* name;
        Json record;
        int completeEvents;
        int loadedEvents;
        bool savedFlag;
    };
    // A full record whose completion was never handled fires the completion event now and has its
    // flag set. A handled one fires just the loaded event, so effects of completion are not
    // repeated. A half-paid one fires neither and keeps waiting.
    const Case cases[] = {
        {"paid, completion not handled", {{"collectedAmount", 100}, {"collectEventInvoked", false}}, 1, 0, true},
        {"paid and handled", {{"collectedAmount", 100}, {"collectEventInvoked", true}}, 0, 1, true},
        {"half paid", {{"collectedAmount", 50}, {"collectEventInvoked", false}}, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case begins as a new launch, and the record is uploaded before the scenes are built
        // so that the loader finds it.
        Relaunch();
        CreatePersistence();
        InternalSaveHandler::Upload("shelfSpot", c.record);
        // No unlock state is saved for "Shelf", so if it is unlocked afterwards, that came from
        // the spot's record.
        CreateManager({test::Unlockable("Shelf")});
        int completeEvents = 0;
        int loadedEvents = 0;
        // This spot has neither a trigger nor a paying player, so its state can come only from the
        // record. The listeners are attached before the step in which the loading shows its
        // effect.
        SceneManager::CreateScene("gameplay", [&](Scene&) {
            test::CreateMoneyPool();
            GameObject* object = GameObject::Create("ShelfSpot");
            auto* collector = object->AddComponent<MoneyCollector>();
            collector->SetNeededValue(100);
            collector->CollectCompleteEvent.AddListener(SubscriptionKey::Of(this, 1), [&] { ++completeEvents; });
            collector->LoadedCollectedEvent.AddListener(SubscriptionKey::Of(this, 2), [&] { ++loadedEvents; });
            object->AddComponent<ResourceCollectorSaveHandler>()->SetDatabaseKey("shelfSpot");
            object->AddComponent<ResourceCollectorObjectUnlocker>()->SetUnlockableId("Shelf");
            GameObject::Create("Loader")->AddComponent<SceneObjectsDataLoader>();
            return true;
        });
        Step();
        EXPECT_EQ(completeEvents, c.completeEvents);
        EXPECT_EQ(loadedEvents, c.loadedEvents);
        const bool paid = c.record["collectedAmount"] == 100;
        EXPECT_EQ(UnlockableManager::Instance()->IsObjectUnlocked("Shelf"), paid);
        EXPECT_EQ(SceneManager::ActiveScene()->Find("ShelfSpot")->ActiveSelf(), !paid);
        EXPECT_EQ(InternalSaveHandler::Root()["shelfSpot"]["collectEventInvoked"].get<bool>(), c.savedFlag);
    }
}

}  // namespace
}  // namespace seaside
