// Stat upgrades: levels and prices, the upgrade agent's affordability, and the groups' slice of the
// saved game data.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "engine/content/content_validator.h"
#include "engine/core/log.h"
#include "game/economy/boat_stat_upgrade_system.h"
#include "game/economy/float_stat_upgrade_system.h"
#include "game/economy/gun_stat_upgrade_system.h"
#include "game/economy/int_stat_upgrade_system.h"
#include "game/framework/resource.h"
#include "tests/game/economy/resource_test_support.h"

namespace seaside {
namespace {

using test::ResourceFields;

// Checks stat upgrades at three depths: a single stat and its agent, a group between the save and
// its stats, and the content the level ships with. The first two work on a small group written as
// JSON into a scratch directory and loaded back, so prices and values are known numbers. Control
// runs from a balance change to the agent's affordability, and from the agent's Upgrade to the
// stat, the balance, the group's update event and the save. Listeners write into a shared log or a
// counter, so the order of events is checked along with the end state.
Json Level(const std::string& name, const Json& value, int price) {
    return {{"_upgradeName", name},
            {"_upgradeValue", value},
            {"_price", {{"_resource", "asset:assets/money.json"}, {"_amount", price}}}};
}

// The id doubles as the label and as the tail of the icon path, so "speed" gives "icons/speed".
// The stat is a reference in the form "asset:" plus a path, and the position in levels is the
// upgrade index, counted from 0.
Json Stat(const std::string& id, const std::string& statAsset, const Json& levels) {
    return {
        {"_icon", "icons/" + id}, {"_id", id}, {"_label", id}, {"_stat", statAsset}, {"_upgrades", levels}};
}

// One integer stat "capacity" with the levels 10, 12, 15 costing 0, 100, 250 money; the stat asset's
// authored value (1) is none of them, so an applied level shows.
class StatUpgradeFixture {
protected:
    // The two assets the group refers to are written before the group is loaded, because its
    // references name them by path.
    StatUpgradeFixture() {
        content.WriteAsset("assets/money.json", "Resource", ResourceFields("money"));
        content.WriteAsset("assets/capacity.json", "IntStatAsset", {{"_id", "capacity"}, {"_value", 1}});
        content.WriteAsset(
            "assets/int_stats.json", "IntStatUpgradeSystem",
            {{"_groupId", "int"},
             {"_upgrades",
              {Stat("capacity", "asset:assets/capacity.json",
                    {Level("Small", 10, 0), Level("Medium", 12, 100), Level("Large", 15, 250)})}}});
        // The tests count on Load returning the same objects that the group's own references lead
        // to: they set the balance through money and read the applied level through stat.
        money = content.Load<Resource>("assets/money.json");
        stat = content.Load<IntStatAsset>("assets/capacity.json");
        group = content.Load<IntStatUpgradeSystem>("assets/int_stats.json");
    }

    // Returns the group's own entry by reference, so levels, agents and listeners set through it
    // belong to the group and not to a copy.
    IntStatUpgradeSystem::StatUpgradeData& Capacity() { return group->Upgrades().at(0); }

    test::ScratchContent content;
    Resource* money = nullptr;
    IntStatAsset* stat = nullptr;
    IntStatUpgradeSystem* group = nullptr;
};

// What happened, in order, while a level was bought.
struct PurchaseLog {
    std::vector<std::string> events;
    void Add(std::string e) { events.push_back(std::move(e)); }
};

class StatUpgradeTest : public ::testing::Test, protected StatUpgradeFixture {
protected:
    void SetUp() override {
        // A failed load is caught here and not in the fixture's constructor, where a fatal gtest
        // assertion cannot be used. Failing in SetUp also keeps the test body from running on null
        // pointers.
        ASSERT_TRUE(money && stat && group);
        money->InitializeValue(0);
    }
    // Subscribed before the agent exists, so the balance is logged before the agent reacts to it.
    void WatchStatAndBalance(PurchaseLog& log) {
        // The line records the balance at the moment the stat changes, which is how the log tells
        // whether the stat was set before or after the payment. The handlers hold the log by
        // reference, so it has to outlive any event they hear.
        stat->ValueChanged.Subscribe(SubscriptionKey::Of(&log), [&](int value) {
            log.Add("stat " + std::to_string(value) + " at balance " + std::to_string(money->Amount()));
        });
        money->AmountChanged.Subscribe(SubscriptionKey::Of(&log),
                                       [&](int amount) { log.Add("balance " + std::to_string(amount)); });
    }
    // The agent's events go into the same log as those of the stat and the balance, so one list
    // shows the order across three objects.
    static void WatchAgent(IUpgradeAgent& agent, PurchaseLog& log) {
        agent.OnAffordabilityChanged.Subscribe(SubscriptionKey::Of(&log), [&](bool affordable) {
            log.Add(affordable ? "affordable" : "unaffordable");
        });
        agent.OnUpgrade.Subscribe(SubscriptionKey::Of(&log), [&] { log.Add("agent upgraded"); });
    }
};

TEST_F(StatUpgradeTest, BuyingALevelSetsTheStatThenPaysThenRetargetsTheAgent) {
    Capacity().InitializeWithUpgradeIndex(0);
    ASSERT_EQ(stat->Value(), 10);
    // The balance is set before anything is watched, so this change leaves no line in the log. 100
    // is exactly the price of "Medium", which shows that a balance equal to the price is enough.
    money->SetAmount(100);
    PurchaseLog log;
    WatchStatAndBalance(log);
    IUpgradeAgent& agent = Capacity().GetUpgradeAgent();
    WatchAgent(agent, log);
    ASSERT_EQ(agent.NextUpgradePrice(), Price(money, 100));
    EXPECT_EQ(agent.NextUpgradeValue(), StatValue(12));
    EXPECT_TRUE(agent.CanAffordUpgrade());

    agent.Upgrade();

    // The stat changes while the balance is still 100, then 100 - 100 leaves 0 and the agent turns
    // unaffordable. Its own upgrade event comes last, so a listener there already finds the new
    // level and the paid balance.
    EXPECT_EQ(log.events, (std::vector<std::string>{"stat 12 at balance 100", "balance 0", "unaffordable",
                                                    "agent upgraded"}));
    // The level shown is the index plus one: the purchase moved the index from 0 to 1, which reads
    // as level 2.
    EXPECT_EQ(agent.CurrentUpgradeLevel(), 2);
    EXPECT_EQ(agent.CurrentUpgradeName(), "Medium");
    EXPECT_EQ(agent.CurrentUpgradeValue(), StatValue(12));
    EXPECT_EQ(agent.NextUpgradePrice(), Price(money, 250)) << "the agent now targets the following level";
    EXPECT_FALSE(agent.CanAffordUpgrade());
}

TEST_F(StatUpgradeTest, BuyingWithoutEnoughBalanceDoesNothing) {
    Capacity().InitializeWithUpgradeIndex(0);
    // One short of the price of 100, the closest balance that must still be refused.
    money->SetAmount(99);
    PurchaseLog log;
    WatchStatAndBalance(log);
    IUpgradeAgent& agent = Capacity().GetUpgradeAgent();
    WatchAgent(agent, log);
    agent.Upgrade();
    EXPECT_TRUE(log.events.empty());
    EXPECT_EQ(Capacity().CurrentUpgradeIndex(), 0);
    EXPECT_EQ(money->Amount(), 99);
}

TEST_F(StatUpgradeTest, LastLevelHasNothingNextAndBuysNothing) {
    Capacity().InitializeWithUpgradeIndex(2);
    // Far more than any level costs, so a refusal below can come only from the lack of a next
    // level and not from the price.
    money->SetAmount(100000);
    IUpgradeAgent& agent = Capacity().GetUpgradeAgent();
    // Counted before WatchStatAndBalance adds a listener of its own to this event, which would
    // raise the count to 1.
    EXPECT_EQ(money->AmountChanged.Count(), 0u) << "an agent made at the last level listens to nothing";

    EXPECT_TRUE(agent.IsMaxLevel());
    EXPECT_FALSE(agent.NextUpgradePrice().has_value());
    // With no next level the price is an empty optional and the value holds std::monostate, so
    // callers have to check both before using them.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(agent.NextUpgradeValue()));
    EXPECT_FALSE(agent.CanAffordUpgrade());
    EXPECT_EQ(agent.CurrentUpgradeLevel(), 3) << "the number of levels";

    PurchaseLog log;
    WatchStatAndBalance(log);
    WatchAgent(agent, log);
    agent.Upgrade();
    EXPECT_TRUE(log.events.empty());
    EXPECT_EQ(money->Amount(), 100000);
}

TEST_F(StatUpgradeTest, BuyingTheLastLevelStopsListeningToTheBalance) {
    Capacity().InitializeWithUpgradeIndex(1);
    // 300 covers the 250 of "Large" and leaves 50, so the balance line in the log proves that
    // exactly the price was taken.
    money->SetAmount(300);
    PurchaseLog log;
    WatchStatAndBalance(log);
    IUpgradeAgent& agent = Capacity().GetUpgradeAgent();
    WatchAgent(agent, log);
    agent.Upgrade();
    EXPECT_EQ(log.events, (std::vector<std::string>{"stat 15 at balance 300", "balance 50", "unaffordable",
                                                    "agent upgraded"}));
    log.events.clear();
    // 1000 would pay for the 250 level just bought, so an agent still listening with the old price
    // would report "affordable" here.
    money->SetAmount(1000);
    EXPECT_EQ(log.events, std::vector<std::string>{"balance 1000"}) << "no affordability at the last level";
    EXPECT_EQ(agent.CurrentUpgradeLevel(), 3);
}

TEST_F(StatUpgradeTest, AffordabilityIsReportedOnlyWhenItFlips) {
    Capacity().InitializeWithUpgradeIndex(0);
    // The agent is created while the balance is one short, so it starts out unaffordable and the
    // step to 100 is its first flip.
    money->SetAmount(99);
    IUpgradeAgent& agent = Capacity().GetUpgradeAgent();
    std::vector<bool> reports;
    agent.OnAffordabilityChanged.Subscribe(SubscriptionKey::Of(&reports),
                                           [&](bool b) { reports.push_back(b); });

    // The last step falls from 500 to 100, which still equals the price. A falling balance
    // therefore reports nothing until it drops below 100.
    for (int balance : {100, 101, 500, 100}) money->SetAmount(balance);
    EXPECT_EQ(reports, std::vector<bool>{true}) << "99 -> 100 once, further rises nothing";
    money->SetAmount(99);
    EXPECT_EQ(reports, (std::vector<bool>{true, false}));
}

TEST_F(StatUpgradeTest, ClearingTheCacheMakesAFreshAgentAndDropsPurchaseListeners) {
    Capacity().InitializeWithUpgradeIndex(0);
    IUpgradeAgent* first = &Capacity().GetUpgradeAgent();
    EXPECT_EQ(&Capacity().GetUpgradeAgent(), first) << "cached";
    int purchases = 0;
    // This listens to the stat's own OnUpgrade and not to the agent's, to show that ClearCache
    // drops listeners there as well. The pointer kept in first is not used again after that call,
    // since the agent behind it is discarded.
    Capacity().OnUpgrade.Subscribe(SubscriptionKey::Of(&purchases), [&] { ++purchases; });

    Capacity().ClearCache();
    EXPECT_EQ(money->AmountChanged.Count(), 0u) << "the discarded agent stopped listening";
    IUpgradeAgent& fresh = Capacity().GetUpgradeAgent();
    EXPECT_EQ(money->AmountChanged.Count(), 1u);
    money->SetAmount(100);
    fresh.Upgrade();
    // Read together with the level check that follows: level 2 proves that a purchase took place,
    // so the 0 means the listener was gone and not that nothing was bought.
    EXPECT_EQ(purchases, 0);
    EXPECT_EQ(fresh.CurrentUpgradeLevel(), 2);
}

// The groups between the save and their stats.
class StatUpgradeGroupTest : public test::SaveChainTest, protected StatUpgradeFixture {
protected:
    void SetUp() override {
        SaveChainTest::SetUp();
        ASSERT_TRUE(money && stat && group);
    }
    // Wraps a map of group id to stat id to index in the layout of the saved game data. The
    // document is a local passed by pointer, so it lasts only until this function returns.
    void StartWithSavedLevels(const Json& upgrades) {
        const Json saved = {{"statUpgradeData", {{"Upgrades", upgrades}}}};
        StartSaveChain({group}, &saved);
    }
};

TEST_F(StatUpgradeGroupTest, SavedLevelIsRestoredClampedWithoutPaymentOrPurchaseEvents) {
    // The valid indexes are 0 to 2. A saved 7 is pulled down to 2 and gives 15, and -3 is pulled
    // up to 0 and gives 10, each with one warning, while 1 and 2 pass unchanged and silently.
    const struct {
        int saved;
        int index;
        int value;
        bool warned;
    } cases[] = {{1, 1, 12, false}, {2, 2, 15, false}, {7, 2, 15, true}, {-3, 0, 10, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("saved index " + std::to_string(c.saved));
        // The four cases share one test body, so the application state is reset before each, while
        // the group, stat and money objects carry over.
        Application::Reset();
        // 500 would pay for either priced level, so a restore that charged for the level would
        // show in the balance afterwards.
        money->InitializeValue(500);
        int purchases = 0;
        Capacity().OnUpgrade.Subscribe(SubscriptionKey::Of(&purchases), [&] { ++purchases; });
        // The capture has to exist before the save chain starts, because the clamping warning is
        // logged during the restore.
        LogCapture log;
        StartWithSavedLevels({{"int", {{"capacity", c.saved}}}});
        EXPECT_EQ(Capacity().CurrentUpgradeIndex(), c.index);
        EXPECT_EQ(stat->Value(), c.value);
        EXPECT_EQ(money->Amount(), 500);
        EXPECT_EQ(purchases, 0) << "a saved level is not a purchase; the restore drops old listeners";
        EXPECT_EQ(log.Count(LogLevel::Warning), c.warned ? 1u : 0u);
    }
}

TEST_F(StatUpgradeGroupTest, GroupWithoutSavedMapStartsAtLevelZeroAndSavesIt) {
    StartWithSavedLevels({{"otherGroup", {{"capacity", 2}}}});
    EXPECT_EQ(Capacity().CurrentUpgradeIndex(), 0);
    EXPECT_EQ(stat->Value(), 10) << "level 0's value replaces the authored one";
    SaveManager::ForceSave();
    // Comparing the dumped text checks the order too: the other group's entry is kept untouched in
    // its place, and the new "int" entry follows it.
    EXPECT_EQ(SavedGameData()["statUpgradeData"]["Upgrades"].dump(),
              R"({"otherGroup":{"capacity":2},"int":{"capacity":0}})");
}

TEST_F(StatUpgradeGroupTest, PurchaseMarksTheSaveDirtyAndTheNextSaveHoldsTheLevel) {
    StartSaveChain({group});
    // Without this the dirty check after the purchase would prove nothing, since starting the
    // chain could have set the flag itself.
    ASSERT_FALSE(SaveManager::IsDirty());
    money->InitializeValue(100);  // no resource system here: the balance itself marks nothing
    int updates = 0;
    group->Updated().Subscribe(SubscriptionKey::Of(&updates), [&] { ++updates; });
    Capacity().GetUpgradeAgent().Upgrade();
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(SaveManager::IsDirty());
    SaveManager::ForceSave();
    // The save holds the index, not the level shown to the player: "Medium" is stored as 1
    // although the agent calls it level 2.
    EXPECT_EQ(SavedGameData()["statUpgradeData"]["Upgrades"]["int"]["capacity"], 1);
}

TEST_F(StatUpgradeGroupTest, RepeatedDownloadGivesAFreshAgentAndOneRelay) {
    StartWithSavedLevels({{"int", {{"capacity", 0}}}});
    int heardByFirstAgent = 0;
    Capacity().GetUpgradeAgent().OnUpgrade.Subscribe(SubscriptionKey::Of(&heardByFirstAgent),
                                                     [&] { ++heardByFirstAgent; });
    // A second download on a running group, after an agent has been handed out. The agent is
    // fetched again afterwards, because the earlier reference no longer belongs to the cached one.
    group->Download();
    IUpgradeAgent& second = Capacity().GetUpgradeAgent();
    EXPECT_EQ(money->AmountChanged.Count(), 1u) << "only the fresh agent listens to the balance";

    int updates = 0;
    group->Updated().Subscribe(SubscriptionKey::Of(&updates), [&] { ++updates; });
    money->InitializeValue(100);
    second.Upgrade();
    // Exactly one: a relay left over from the first download would report the same purchase a
    // second time.
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(heardByFirstAgent, 0) << "a saved entry discards the cached agent";
}

TEST(StatUpgradeContentTest, DuplicateStatIdsInAGroupAreReportedWithTheIds) {
    test::ScratchContent content;
    content.WriteAsset("assets/money.json", "Resource", ResourceFields("money"));
    content.WriteAsset("assets/speed.json", "FloatStatAsset", {{"_id", "speed"}});
    const Json levels = {Level("Slow", 1.0, 0), Level("Fast", 2.0, 10)};
    content.WriteAsset(
        "assets/economy/float_stats.json", "FloatStatUpgradeSystem",
        {{"_groupId", "float"},
         {"_upgrades",
          {Stat("speed", "asset:assets/speed.json", levels), Stat("speed", "asset:assets/speed.json", levels),
           Stat("empty", "asset:assets/speed.json", Json::array())}}});
    std::vector<std::string> lines;
    // Errors in other files are passed over, so the list holds what was found in the group's own
    // file.
    for (const ContentError& e : ValidateContent(content.Directory()))
        if (e.file == "assets/economy/float_stats.json") lines.push_back(e.message);
    // The third entry points at the same stat asset under the id "empty" and is not called a
    // duplicate, so ids are compared and not assets. The whole list is compared, so an extra error
    // or another order fails as well.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "duplicate stat id \"speed\" in group \"float\" (_upgrades/0 and _upgrades/1)",
                         "stat \"empty\" has no upgrade levels"}));
}

// Every stat kind of the level's content, through the same generic machinery: the first download
// applies level 0 and the first purchase applies level 1 at level 1's price.
template <class G>
struct LevelGroup;
// The primary template is declared without a body, so a group type without a specialization giving
// its path fails to compile.
template <>
struct LevelGroup<BoatStatUpgradeSystem> {
    static constexpr const char* path = "assets/economy/boat_stat_upgrades.json";
};
template <>
struct LevelGroup<GunStatUpgradeSystem> {
    static constexpr const char* path = "assets/economy/gun_stat_upgrades.json";
};
template <>
struct LevelGroup<IntStatUpgradeSystem> {
    static constexpr const char* path = "assets/economy/int_stat_upgrades.json";
};
template <>
struct LevelGroup<FloatStatUpgradeSystem> {
    static constexpr const char* path = "assets/economy/float_stat_upgrades.json";
};

template <class G>
class LevelStatGroupTest : public test::SaveChainTest {};
using LevelGroups = ::testing::Types<BoatStatUpgradeSystem, GunStatUpgradeSystem, IntStatUpgradeSystem,
                                     FloatStatUpgradeSystem>;
// The typed test runs once for each type in LevelGroups. A new kind of group needs both an entry
// in that list and a LevelGroup specialization.
TYPED_TEST_SUITE(LevelStatGroupTest, LevelGroups);

TYPED_TEST(LevelStatGroupTest, FirstDownloadAppliesLevelZeroAndAPurchaseLevelOne) {
    AssetDatabase assets(SEASIDE_DEFAULT_CONTENT_DIR);
    std::vector<ContentError> errors;
    // The cast gives null both when loading fails and when the asset is of another type, so the
    // assertion below covers the two cases and prints the loader's errors.
    auto* group = dynamic_cast<TypeParam*>(assets.Load(LevelGroup<TypeParam>::path, errors));
    ASSERT_NE(group, nullptr) << ContentErrors::Join(errors);
    ASSERT_FALSE(group->Upgrades().empty());
    // The base class depends on the template parameter, so its members are found only through
    // this->.
    this->StartSaveChain({group});

    for (auto& data : group->Upgrades()) {
        SCOPED_TRACE(data.Id());
        // The checks below read levels 0 and 1, so a stat with a single level has to stop the test
        // here.
        ASSERT_GE(data.UpgradeList().size(), 2u);
        ASSERT_NE(data.Stat(), nullptr);
        EXPECT_EQ(data.Stat()->Value(), data.UpgradeList()[0].UpgradeValue());
        const Price price = data.UpgradeList()[1].Price();
        ASSERT_NE(price.Resource(), nullptr);
        EXPECT_EQ(price.Resource()->Id(), "money");
        // The balance is set to exactly the price of level 1, whatever the previous stat left
        // behind. The 0 expected after the purchase then shows that the full price was taken.
        price.Resource()->InitializeValue(price.Amount());
        data.GetUpgradeAgent().Upgrade();
        EXPECT_EQ(data.Stat()->Value(), data.UpgradeList()[1].UpgradeValue());
        EXPECT_EQ(price.Resource()->Amount(), 0);
    }
}

}  // namespace
}  // namespace seaside
