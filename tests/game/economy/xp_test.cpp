// Experience levels: level-ups from the balance (one or several at once), their unlocks, events and
// saves, loading without replaying reached levels, and the experience display.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "engine/tween/tweening.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/resource.h"
#include "game/economy/ui_xp_display.h"
#include "game/economy/xp_manager.h"
#include "unlockable_test_world.h"

namespace seaside {
namespace {

using test::Unlockable;

// The balance, the level table and the recording vectors belong to the fixture, not to the scene,
// so they outlive a manager that a test destroys. A second CreateXp in the same test adds to the
// same records unless the test clears them first.
class XpTest : public test::UnlockableWorldTest {
protected:
    void SetUp() override {
        UnlockableWorldTest::SetUp();
        Tweening::KillAll();
        Registry::SetField(xp, "_id", std::string("xp"));
        levels.SetXpResource(&xp);
        // Thresholds are total balances, not amounts per level: a balance of 250 reaches index 2,
        // not 100 + 250.
        levels.SetLevels({{0, {}}, {100, {"L2"}}, {250, {"L3a", "L3b"}}});
        // No level names AfterL3. It depends on L3a and L3b, so it shows whether level unlocks
        // carry on to dependent objects. It is not expected among the recorded ids even once it is
        // unlocked.
        unlockables = &CreateManager({Unlockable("L2"), Unlockable("L3a"), Unlockable("L3b"),
                                      Unlockable("AfterL3", false, {{"L3a", "L3b"}})});
        unlockables->ObjectUnlocked.Subscribe(SubscriptionKey::Of(this),
                                              [this](const std::string& id) { unlocked.push_back(id); });
    }
    void TearDown() override {
        Tweening::KillAll();
        UnlockableWorldTest::TearDown();
    }

    // The gameplay scene: the manager (level-up events for the first two levels only) and, unless
    // told otherwise, the display.
    XPManager& CreateXp(int balance, std::optional<int> savedIndex = std::nullopt, bool withDisplay = true) {
        // Balance and saved index must be in place before the scene is built, because the manager
        // works out its level during creation: CreateXp(300) returns a manager already at index 2.
        xp.InitializeValue(balance);
        // Without a saved index the document is left as it is, not cleared, so an index saved by
        // an earlier manager of the same test is still read.
        if (savedIndex) InternalSaveHandler::Upload("lastSavedXpLevelIndex", *savedIndex);
        SceneManager::CreateScene("gameplay", [&](Scene&) {
            auto* manager = GameObject::Create("XPManager")->AddComponent<XPManager>();
            // The table and the level-up listeners are set inside the builder so that level-ups
            // made during creation find the table and are recorded in levelUps.
            manager->SetLevelData(&levels);
            manager->LevelUpEvents().resize(2);
            // Slot i answers to reaching index i. With two slots, a rise to index 2 leaves no
            // entry in levelUps.
            for (int i = 0; i < 2; ++i)
                manager->LevelUpEvents()[i].OnLevelUp.AddListener(SubscriptionKey::Of(this, i),
                                                                  [this, i] { levelUps.push_back(i); });
            if (withDisplay) CreateDisplay();
            return true;
        });
        XPManager& manager = *XPManager::Instance();
        // Subscribed after creation, so level-ups during loading are not in levelChanges. The
        // listener also notes what the document holds at that moment, with -1 for no entry. The
        // manager raises this event before it saves the new level, so a rise from 0 to 2 records
        // -1 and then 1.
        manager.OnLevelChange.Subscribe(SubscriptionKey::Of(this, 10), [this] {
            ++levelChanges;
            savedWhenLevelChanged.push_back(InternalSaveHandler::Root().value("lastSavedXpLevelIndex", -1));
        });
        manager.OnXpChange.Subscribe(SubscriptionKey::Of(this, 11), [this] { ++xpChanges; });
        return manager;
    }

    // Called from the scene builder, so the fields are wired before the display's first frame.
    // They are found by name, so the compiler does not catch a renamed field.
    void CreateDisplay() {
        GameObject* ui = GameObject::Create("XPDisplay");
        progressText = GameObject::Create("progress", &ui->GetTransform())->AddComponent<Text>();
        levelText = GameObject::Create("level", &ui->GetTransform())->AddComponent<Text>();
        fill = GameObject::Create("fill", &ui->GetTransform())->AddComponent<Image>();
        auto* display = ui->AddComponent<UI_XPDisplay>();
        Registry::SetField(*display, "_xpResource", Ref<Resource>(&xp));
        Registry::SetField(*display, "_progressText", Ref<Text>(progressText));
        Registry::SetField(*display, "_levelText", Ref<Text>(levelText));
        Registry::SetField(*display, "_progressFill", Ref<Image>(fill));
    }

    // The change is handled inside SetAmount, so levels, unlocks and texts can be checked right
    // after it without a frame. The fill and the punches need time to pass.
    void Gain(int amount) { xp.SetAmount(xp.Amount() + amount); }

    // The largest distance of a text's scale from 1 over the next seconds.
    static float PunchOver(const Text& text, float seconds) {
        float largest = 0;
        // Runs whole frames, so the world's time moves on for the caller too. A result of exactly
        // 0 means the scale was 1 after each of them.
        for (float t = 0; t < seconds; t += test::FrameTime) {
            Step();
            const Vector3 scale = text.GetTransform().LocalScale();
            largest =
                std::max({largest, std::abs(scale.x - 1), std::abs(scale.y - 1), std::abs(scale.z - 1)});
        }
        return largest;
    }

    Resource xp;
    XPLevelData levels;
    UnlockableManager* unlockables = nullptr;
    Text* progressText = nullptr;
    Text* levelText = nullptr;
    Image* fill = nullptr;

    std::vector<std::string> unlocked;
    std::vector<int> levelUps;
    std::vector<int> savedWhenLevelChanged;
    int levelChanges = 0;
    int xpChanges = 0;
};

TEST_F(XpTest, ProgressIsShownWithinTheCurrentLevel) {
    // One short of the threshold: 99 is still index 0, and the next point reaches index 1 because
    // a balance equal to the threshold counts as reached.
    XPManager& manager = CreateXp(99);
    Step();
    EXPECT_EQ(manager.CurrentLevelIndex(), 0);
    EXPECT_EQ(levelText->GetText(), "1") << "index 0 is level 1";
    EXPECT_EQ(progressText->GetText(), "99/100");
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.99f) << "set directly at the first frame";

    Gain(1);
    EXPECT_EQ(manager.CurrentLevelIndex(), 1);
    EXPECT_EQ(levelText->GetText(), "2");
    // Progress counts from the level's own threshold: 100 - 100 = 0 out of 250 - 100 = 150.
    EXPECT_EQ(progressText->GetText(), "0/150");
    EXPECT_EQ(unlocked, (std::vector<std::string>{"L2"}));
    EXPECT_EQ(levelUps, (std::vector<int>{1}));
    EXPECT_FALSE(test::FileExists(SavePath())) << "a level-up writes the document, not the file";
    EXPECT_EQ(InternalSaveHandler::Root()["lastSavedXpLevelIndex"], 1)
        << "the document holds the level at once";
    EXPECT_TRUE(SaveManager::IsDirty());
}

TEST_F(XpTest, AJumpPassesEveryLevelWithItsOwnUnlocksAndSave) {
    XPManager& manager = CreateXp(0);
    Step();
    // Passes 100 and 250 in one change. The manager has to go through the levels in turn, since
    // going straight to the last index would miss the unlock of L2.
    Gain(300);

    EXPECT_EQ(manager.CurrentLevelIndex(), 2);
    EXPECT_EQ(levelChanges, 2);
    EXPECT_EQ(xpChanges, 1) << "one balance change, after the level-ups it caused";
    EXPECT_EQ(levelUps, (std::vector<int>{1}))
        << "the event list is shorter than the table: no event for level 3";
    EXPECT_EQ(unlocked, (std::vector<std::string>{"L2", "L3a", "L3b"}));
    EXPECT_TRUE(unlockables->IsObjectUnlocked("AfterL3")) << "level unlocks propagate";
    EXPECT_EQ(savedWhenLevelChanged, (std::vector<int>{-1, 1}))
        << "each level saved itself before the next one";
    EXPECT_EQ(InternalSaveHandler::Root()["lastSavedXpLevelIndex"], 2);
    EXPECT_EQ(levelText->GetText(), "3");
    EXPECT_EQ(progressText->GetText(), "Max Level");
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 1.0f);
}

TEST_F(XpTest, AtTheLastLevelExperienceChangesButTheLevelNever) {
    XPManager& manager = CreateXp(300);
    EXPECT_EQ(manager.CurrentLevelIndex(), 2) << "a missing saved level levels up at creation";
    Step();
    const int changesAtStart = levelChanges;
    Gain(1000);
    EXPECT_EQ(xpChanges, 1);
    EXPECT_EQ(levelChanges, changesAtStart);
    EXPECT_TRUE(manager.IsLastLevel());
    EXPECT_EQ(progressText->GetText(), "Max Level");
    EXPECT_EQ(PunchOver(*progressText, 0.3f), 0.0f) << "no progress punch at the last level";
}

TEST_F(XpTest, LoadingLevelsUpOnlyThroughLevelsNotReachedBefore) {
    struct Case {
        const char* name;
        std::optional<int> savedIndex;
        int balance;
        int index;
        std::vector<int> levelUps;
        std::vector<std::string> unlocked;
    };
    // The saved index is the starting point, kept within the table (7 becomes 2, -3 becomes 0),
    // and the balance can then raise it. Saved 1 with 300 passes index 2 alone: L3a and L3b are
    // unlocked, L2 is not, and levelUps stays empty because index 2 has no event slot.
    const Case cases[] = {
        {"no saved level", std::nullopt, 120, 1, {1}, {"L2"}},
        {"reached level", 1, 120, 1, {}, {}},
        {"balance beyond the saved level", 1, 300, 2, {}, {"L3a", "L3b"}},
        {"saved index beyond the table", 7, 300, 2, {}, {}},
        {"negative saved index", -3, 0, 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        levelUps.clear();
        unlocked.clear();
        XPManager& manager = CreateXp(c.balance, c.savedIndex, /*withDisplay=*/false);
        EXPECT_EQ(manager.CurrentLevelIndex(), c.index);
        EXPECT_EQ(levelUps, c.levelUps);
        EXPECT_EQ(unlocked, c.unlocked);
        Destroy(&manager.GetGameObject());
        // A case without a saved index uploads none, so an entry left by another case would decide
        // its result.
        InternalSaveHandler::Delete("lastSavedXpLevelIndex");
    }
}

TEST_F(XpTest, ALevelUpResponseThatGrantsExperienceSavesTheLevelReachedAndIsNotReplayed) {
    XPManager& manager = CreateXp(0, std::nullopt, /*withDisplay=*/false);
    // The grant arrives in the middle of a level-up: Gain(100) reaches index 1, whose event adds
    // 200 and brings the balance to 300, past 250. Index 1 must still save itself before index 2
    // is announced, or the second entry of savedWhenLevelChanged would be -1.
    manager.LevelUpEvents()[1].OnLevelUp.AddListener(SubscriptionKey::Of(this, 20), [this] { Gain(200); });
    std::vector<int> levelSeenAtChange;
    manager.OnLevelChange.Subscribe(SubscriptionKey::Of(this, 21),
                                    [&] { levelSeenAtChange.push_back(manager.CurrentLevelIndex()); });
    Gain(100);

    EXPECT_EQ(manager.CurrentLevelIndex(), 2);
    EXPECT_EQ(InternalSaveHandler::Root()["lastSavedXpLevelIndex"], 2) << "the level reached is saved";
    EXPECT_EQ(unlocked, (std::vector<std::string>{"L2", "L3a", "L3b"})) << "each level completes before the next";
    EXPECT_EQ(levelSeenAtChange, (std::vector<int>{1, 2}));
    EXPECT_EQ(savedWhenLevelChanged, (std::vector<int>{-1, 1}));
    EXPECT_EQ(xpChanges, 2) << "one per balance change, each after the level-ups it caused";

    // The next launch starts from what was saved: no level is passed again.
    Destroy(&manager.GetGameObject());
    levelUps.clear();
    unlocked.clear();
    // The balance is the 100 + 200 gained above, and the index comes from the document. Had 1 been
    // saved there instead of 2, L3a and L3b would be unlocked again.
    XPManager& relaunched = CreateXp(300, std::nullopt, /*withDisplay=*/false);
    EXPECT_EQ(relaunched.CurrentLevelIndex(), 2);
    EXPECT_TRUE(levelUps.empty());
    EXPECT_TRUE(unlocked.empty());
}

TEST_F(XpTest, TheFillGrowsQuicklyAndShrinksSlowly) {
    CreateXp(0);
    Step();
    Gain(50);
    StepSeconds(0.12f);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.5f) << "grown within 0.1 s";
    Gain(50);  // level 2: the bar empties
    // 0.12 s would be enough to grow but not to shrink. The further 0.2 s makes 0.32 s, past the
    // 0.25 s that shrinking takes.
    StepSeconds(0.12f);
    EXPECT_GT(fill->FillAmount(), 0.0f) << "still shrinking: 0.25 s";
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.0f);
}

TEST_F(XpTest, ChangesAfterTheFirstFramePunchTheChangedText) {
    CreateXp(0);
    Gain(10);  // before the first frame: text only
    EXPECT_EQ(progressText->GetText(), "10/100");
    // These steps include the display's first frame, so the next gain comes after it and is
    // animated.
    EXPECT_EQ(PunchOver(*progressText, 0.3f), 0.0f);
    Gain(10);
    EXPECT_GT(PunchOver(*progressText, 0.3f), 0.0f);
    EXPECT_EQ(progressText->GetTransform().LocalScale(), Vector3(1, 1, 1)) << "a punch ends where it started";
    EXPECT_EQ(PunchOver(*levelText, 0.3f), 0.0f) << "the level did not change";
    // The balance goes from 20 to 120, past 100, so the level text changes too.
    Gain(100);
    EXPECT_GT(PunchOver(*levelText, 0.3f), 0.0f);
}

TEST_F(XpTest, TheDisplayRelaysTheManagersEventsToItsWiredEvents) {
    CreateXp(0);
    auto* display = SceneManager::ActiveScene()->Find("XPDisplay")->GetComponent<UI_XPDisplay>();
    int xpRelayed = 0, levelRelayed = 0;
    Registry::FieldAddress<WiredEvent<>>(*display, "_xpChangeEvent")
        ->AddListener(SubscriptionKey::Of(&xpRelayed), [&] { ++xpRelayed; });
    Registry::FieldAddress<WiredEvent<>>(*display, "_levelChangeEvent")
        ->AddListener(SubscriptionKey::Of(&levelRelayed), [&] { ++levelRelayed; });
    // One balance change that passes two thresholds: the experience event is relayed once and the
    // level event twice.
    Gain(300);
    EXPECT_EQ(xpRelayed, 1);
    EXPECT_EQ(levelRelayed, 2);
    display->GetGameObject().SetActive(false);
    // The manager sits on another object and still takes this change, so an unchanged count shows
    // that the display let go of its events.
    Gain(1);
    EXPECT_EQ(xpRelayed, 1) << "a disabled display listens to nothing";
}

}  // namespace
}  // namespace seaside
