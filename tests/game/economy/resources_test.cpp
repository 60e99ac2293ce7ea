// Resources and prices, and the resource system's slice of the saved game data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/content_validator.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/tween/tweening.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/price.h"
#include "game/framework/resource.h"
#include "game/economy/resource_system.h"
#include "game/economy/ui_resource_display.h"
#include "tests/game/economy/resource_test_support.h"

namespace seaside {
namespace {

using test::ResourceFields;

// Records every amount a resource reports.
struct AmountLog {
    // In the order reported, repeats included, so a test can check both the number of events and
    // their values.
    std::vector<int> amounts;
    void Record(int amount) { amounts.push_back(amount); }
};

// Needs no scene or save: the resource is loaded from a file and used alone. Tests set the balance
// with InitializeValue before they rely on it.
class ResourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        content.WriteAsset("assets/money.json", "Resource", ResourceFields("money", 25));
        money = content.Load<Resource>("assets/money.json");
        ASSERT_NE(money, nullptr);
    }

    test::ScratchContent content;
    Resource* money = nullptr;
};

TEST_F(ResourceTest, ReportsOnlyRealChangesAfterStoringThem) {
    // Comes before the subscription, because initializing drops the subscribers.
    money->InitializeValue(50);
    std::vector<int> seenInside;
    money->AmountChanged.Subscribe(SubscriptionKey::Of(this), [&](int amount) {
        EXPECT_EQ(money->Amount(), amount) << "the amount is stored before the event";
        seenInside.push_back(amount);
    });
    money->SetAmount(50);
    money->SetAmount(20);
    money->SetAmount(-5);  // not clamped
    money->SetAmount(-5);
    // Four calls give two events: 50 equals the current amount, 20 and -5 are changes, and the
    // second -5 repeats the first.
    EXPECT_EQ(seenInside, (std::vector<int>{20, -5}));
}

TEST_F(ResourceTest, InitializingDropsSubscribersAndRaisesNothing) {
    AmountLog log;
    money->AmountChanged.Subscribe(&log, &AmountLog::Record);
    // Without an argument the balance becomes the 25 from the asset file; with one, as below, it
    // becomes that number. The log is dropped by this first call, so even the real change from 70
    // to 80 does not reach it.
    money->InitializeValue();
    EXPECT_EQ(money->Amount(), 25) << "the starting amount";
    money->InitializeValue(70);
    money->SetAmount(80);
    EXPECT_TRUE(log.amounts.empty());
    EXPECT_EQ(money->Amount(), 80);
}

TEST_F(ResourceTest, PriceIsAffordableUpToTheBalance) {
    money->InitializeValue(100);
    // The balance is 100, so 100 is the last affordable price and 101 the first that is not.
    const struct {
        int price;
        bool affordable;
    } cases[] = {{0, true}, {99, true}, {100, true}, {101, false}};
    for (const auto& c : cases)
        EXPECT_EQ(Price(money, c.price).CanAfford(), c.affordable) << "price " << c.price;

    // Affordable means that the balance is at least the price, and -1 is less than 0.
    money->InitializeValue(-1);
    EXPECT_FALSE(Price(money, 0).CanAfford()) << "a negative balance does not cover a free price";
}

TEST_F(ResourceTest, PriceWithoutResourceIsNeverAffordable) {
    // Has to exist before the check, so that it catches the error logged there.
    LogCapture log;
    EXPECT_FALSE(Price(nullptr, 0).CanAfford());
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

// The resource system between the save and the resources.
class ResourceSystemTest : public test::SaveChainTest {
protected:
    void SetUp() override {
        SaveChainTest::SetUp();
        // The starting amounts 10 and 3 differ from each other and from the amounts the tests
        // save, so a balance shows where it came from.
        content.WriteAsset("assets/money.json", "Resource", ResourceFields("money", 10));
        content.WriteAsset("assets/xp.json", "Resource", ResourceFields("xp", 3));
        content.WriteAsset("assets/resource_system.json", "ResourceSystem",
                           {{"resources", {"asset:assets/money.json", "asset:assets/xp.json"}}});
        system = content.Load<ResourceSystem>("assets/resource_system.json");
        // Loaded through the same database as the system, so these are the objects the system
        // refers to: a change made here is one it hears and saves.
        money = content.Load<Resource>("assets/money.json");
        xp = content.Load<Resource>("assets/xp.json");
        ASSERT_TRUE(system && money && xp);
    }

    // Wraps the amounts in the layout of the saved game data, "resourceData" and then "resources",
    // and starts the save chain with the resource system as its only subsystem. The balances are
    // loaded when this returns, since the chain's first frame does the download.
    void Start(const Json& savedResources) {
        const Json saved = {{"resourceData", {{"resources", savedResources}}}};
        StartSaveChain({system}, &saved);
    }

    test::ScratchContent content;
    ResourceSystem* system = nullptr;
    Resource* money = nullptr;
    Resource* xp = nullptr;
};

TEST_F(ResourceSystemTest, MissingKeyStartsAtItsStartingAmountAndIsAddedByTheNextSave) {
    money->InitializeValue(999);  // left from an earlier run: the save wins
    Start({{"money", 120}, {"retired", 7}});
    EXPECT_EQ(money->Amount(), 120);
    EXPECT_EQ(xp->Amount(), 3) << "absent from the save: its starting amount";

    // Moves xp off its starting amount, so the 8 in the saved text is the current balance and not
    // the 3 it was given on loading.
    xp->SetAmount(8);
    // The saved data is brought up to date by a save, so it has to be forced before SavedGameData
    // is read.
    SaveManager::ForceSave();
    EXPECT_EQ(SavedGameData()["resourceData"]["resources"].dump(), R"({"money":120,"retired":7,"xp":8})")
        << "unknown ids stay, the missing one is added after them";
}

TEST_F(ResourceSystemTest, SubscriberFromBeforeTheDownloadHearsNothingAfterIt) {
    AmountLog before;
    // The download initializes the resource and so drops this subscriber; the change to 41 goes
    // unheard. Code that wants to follow a balance has to subscribe after the download, as the
    // second log does.
    money->AmountChanged.Subscribe(&before, &AmountLog::Record);
    Start({{"money", 40}});
    money->SetAmount(41);
    EXPECT_TRUE(before.amounts.empty());

    AmountLog after;
    money->AmountChanged.Subscribe(&after, &AmountLog::Record);
    money->SetAmount(42);
    EXPECT_EQ(after.amounts, std::vector<int>{42});
}

TEST_F(ResourceSystemTest, OnlyARealChangeMarksTheSaveDirty) {
    Start({{"money", 40}});
    // Loading alone must not make the save dirty, even though xp is absent from it and was given
    // its starting amount.
    ASSERT_FALSE(SaveManager::IsDirty());
    int updates = 0;
    system->Updated().Subscribe(SubscriptionKey::Of(&updates), [&] { ++updates; });

    money->SetAmount(40);
    EXPECT_FALSE(SaveManager::IsDirty()) << "setting the current amount";
    EXPECT_EQ(updates, 0);

    // A step up from whatever the balance is, here from 3 to 4, is a real change and raises
    // exactly one update.
    xp->SetAmount(xp->Amount() + 1);
    EXPECT_TRUE(SaveManager::IsDirty());
    EXPECT_EQ(updates, 1);
}

TEST_F(ResourceSystemTest, FirstLaunchGivesEveryResourceItsStartingAmount) {
    // Passes no saved record, so both resources fall back to the amounts in their files, and the
    // next save writes both ids.
    StartSaveChain({system});
    EXPECT_EQ(money->Amount(), 10);
    EXPECT_EQ(xp->Amount(), 3);
    SaveManager::ForceSave();
    EXPECT_EQ(SavedGameData()["resourceData"]["resources"].dump(), R"({"money":10,"xp":3})");
}

// The display of one resource: an icon image on the display's object, the amount text on a child.
class ResourceDisplayTest : public test::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Tweening::KillAll();
        content.WriteAsset("assets/money.json", "Resource", ResourceFields("money"));
        money = content.Load<Resource>("assets/money.json");
        ASSERT_NE(money, nullptr);
        // Done before the display exists: initializing later would drop the display's subscription
        // and its text would stop following the balance.
        money->InitializeValue(0);
        SceneManager::CreateScene("hud", [&](Scene&) {
            GameObject* root = GameObject::Create("money display");
            icon = root->AddComponent<Image>();
            text = GameObject::Create("amount", &root->GetTransform())->AddComponent<Text>();
            display = root->AddComponent<UI_ResourceDisplay>();
            EXPECT_TRUE(Registry::SetField(*display, "_resource", Ref<Resource>(money)));
            EXPECT_TRUE(Registry::SetField(*display, "_iconImage", Ref<Image>(icon)));
            EXPECT_TRUE(Registry::SetField(*display, "_amountText", Ref<Text>(text)));
            return true;
        });
    }
    void TearDown() override {
        Tweening::KillAll();
        WorldTest::TearDown();
    }

    float TextScale() const { return text->GetTransform().LocalScale().x; }
    // Steps until the punch is over; true if the scale left 1 on the way.
    bool PunchSeen() {
        bool moved = false;
        // Runs all 20 frames even after a movement is seen, so the punch is over on return and the
        // caller can expect a scale of exactly 1.
        for (int frame = 0; frame < 20; ++frame) {
            Step();
            // Keeps the result once it is true, since the scale is back at 1 in the later frames.
            moved = moved || TextScale() != 1.0f;
        }
        return moved;
    }

    test::ScratchContent content;
    Resource* money = nullptr;
    Image* icon = nullptr;
    Text* text = nullptr;
    UI_ResourceDisplay* display = nullptr;
};

TEST_F(ResourceDisplayTest, ShowsTheIconAndTheAbbreviatedAmount) {
    EXPECT_EQ(icon->Sprite(), "icons/money");
    // No frame has run yet, so the display fills in its icon and text without waiting for one.
    EXPECT_EQ(text->GetText(), "0");
    // Thousands and millions are cut to at most two decimals with trailing zeros dropped: 1234
    // gives 1.23K, and 1999 is 1.999 thousand, which rounds to 2K. A negative amount such as -1500
    // is written out in full.
    const struct {
        int amount;
        const char* text;
    } cases[] = {{999, "999"}, {1000, "1K"},      {1234, "1.23K"},
                 {1999, "2K"}, {2500000, "2.5M"}, {-1500, "-1500"}};
    for (const auto& c : cases) {
        money->SetAmount(c.amount);
        EXPECT_EQ(text->GetText(), c.text) << c.amount;
    }
}

TEST_F(ResourceDisplayTest, PunchesOnEveryChangeFromTheFirstFrameOnWithOneKeptTween) {
    // SetUp runs no frame, so this change comes before the display's first one. The frames stepped
    // by PunchSeen below then take it past that point.
    money->SetAmount(5);
    EXPECT_EQ(text->GetText(), "5");
    EXPECT_FALSE(PunchSeen()) << "a change before the first frame only updates the text";

    // Counted once the first frames have run, so a tween the display keeps is already included and
    // the two changes below must not raise the number.
    const int tweens = Tweening::ActiveTweens();
    for (int change = 6; change <= 7; ++change) {
        money->SetAmount(change);
        EXPECT_TRUE(PunchSeen()) << "change to " << change;
        EXPECT_EQ(TextScale(), 1.0f) << "the punch ends where it started";
    }
    EXPECT_EQ(Tweening::ActiveTweens(), tweens) << "the punch is replayed, not created per change";
}

TEST_F(ResourceDisplayTest, FollowsTheBalanceOnlyWhileEnabled) {
    display->GetGameObject().SetActive(false);
    // Changed while the display is inactive: the text stays at "0" until the display is enabled
    // again, and no event is needed to catch up.
    money->SetAmount(40);
    EXPECT_EQ(text->GetText(), "0");
    display->GetGameObject().SetActive(true);
    EXPECT_EQ(text->GetText(), "40") << "enabling shows the current amount";
    EXPECT_EQ(money->AmountChanged.Count(), 1u) << "one subscription after a disable and an enable";
}

TEST(ResourceContentTest, DuplicateIdsAreReportedWithTheFilesAndTheIds) {
    test::ScratchContent content;
    content.WriteAsset("assets/economy/money.json", "Resource", ResourceFields("money"));
    content.WriteAsset("assets/economy/cash.json", "Resource", ResourceFields("money"));
    // Two different files carry the id "money", and the third entry is null, so one list holds
    // both kinds of mistake.
    content.WriteAsset(
        "assets/economy/resource_system.json", "ResourceSystem",
        {{"resources", {"asset:assets/economy/money.json", "asset:assets/economy/cash.json", nullptr}}});
    std::vector<std::string> lines;
    // Both problems are reported against the system's file, which holds the list, so errors of
    // other files are left out.
    for (const ContentError& e : ValidateContent(content.Directory()))
        if (e.file == "assets/economy/resource_system.json") lines.push_back(e.message);
    // The numbers after "resources/" are positions in the list, counted from 0, and the duplicate
    // is reported ahead of the empty entry.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "duplicate resource id \"money\": resources/0 (assets/economy/money.json) and "
                         "resources/1 (assets/economy/cash.json)",
                         "resources/2 is none"}));
}

TEST(ResourceContentTest, LevelEconomyAssetsAreValid) {
    std::vector<std::string> problems;
    // Searching backwards from position 0 can match only at the very start, so this keeps the
    // errors whose file path begins with the economy folder.
    for (const ContentError& e : ValidateContent(SEASIDE_DEFAULT_CONTENT_DIR))
        if (e.file.rfind("assets/economy/", 0) == 0) problems.push_back(e.ToString());
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);

    // Reads the level's own content instead of a scratch folder, so a change to those assets can
    // fail this test. The database stays in scope while the system loaded from it is read.
    AssetDatabase assets(SEASIDE_DEFAULT_CONTENT_DIR);
    std::vector<ContentError> errors;
    auto* system = dynamic_cast<ResourceSystem*>(assets.Load("assets/economy/resource_system.json", errors));
    ASSERT_NE(system, nullptr) << ContentErrors::Join(errors);
    std::vector<std::string> ids;
    // An empty reference becomes "none", so it shows up in the comparison below instead of being
    // dereferenced. The comparison also fixes the order of the ids.
    for (const Ref<Resource>& r : system->Resources()) ids.push_back(r ? r->Id() : "none");
    EXPECT_EQ(ids, (std::vector<std::string>{"money", "xp"}));
}

}  // namespace
}  // namespace seaside
