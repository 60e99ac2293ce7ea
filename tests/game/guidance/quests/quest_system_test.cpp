// The quest chain: one quest at a time after its delays, counting, completion, claims and rewards,
// and the two ways a quest used to complete or pay more than once or never.
#include <gtest/gtest.h>

#include "engine/time/time.h"
#include "quest_test_world.h"

namespace seaside::test {
namespace {

// Adds nothing to the shared quest world but a suite name of its own. The tests fill the chain
// with Collect or Build in playing order, start it, and then drive it with Earn, unlocks and
// claims.
class QuestSystemTest : public QuestWorldTest {};

// Checks both one-second pauses from either side: nothing at 0.9 s, the quest there at 1.1 s.
TEST_F(QuestSystemTest, TheChainBeginsAfterItsDelayAndMovesOnOneSecondAfterAClaim) {
    Collect("first", 10);
    Collect("second", 10);
    std::vector<std::string> begun;
    // Subscribed before the chain starts, so that the first begin is not missed.
    QuestSystem::OnQuestBegin.Subscribe(SubscriptionKey::Of(this, 1),
                                        [&](QuestBase* q) { begun.push_back(q->QuestId()); });
    QuestSystem& system = StartChain();

    StepSeconds(0.9f);
    EXPECT_EQ(system.CurrentQuest(), nullptr);
    StepSeconds(0.2f);
    ASSERT_NE(system.CurrentQuest(), nullptr);
    EXPECT_EQ(begun, std::vector<std::string>{"first"});

    Earn(10);
    // Reaching the goal does not end the quest: it stays current until it is claimed.
    ASSERT_TRUE(system.CurrentQuest()->IsCompleted());
    system.CurrentQuest()->Claim();
    // During the pause there is no current quest, but the index, also the saved one, names the
    // next quest already. A game loaded at this point would go on with the second quest.
    EXPECT_EQ(QuestSystem::QuestIndex(), 1) << "the index moves at the claim";
    EXPECT_EQ(system.CurrentQuest(), nullptr);
    EXPECT_EQ(Saved("questSystemSaveData"), Json({{"CurrentQuestIndex", 1}}));
    // A quest restores its count from this record when it begins, so a record left behind would
    // give the second quest the first one's 10.
    EXPECT_TRUE(Saved("currentQuestSaveData").is_null()) << "the claimed quest's record is gone";
    StepSeconds(0.9f);
    EXPECT_EQ(system.CurrentQuest(), nullptr);
    StepSeconds(0.2f);
    EXPECT_EQ(begun, (std::vector<std::string>{"first", "second"}));
}

// Counts follow the single changes and not the balance, and each quest type ignores changes in the
// other direction.
TEST_F(QuestSystemTest, ACollectQuestCountsIncreasesAndAConsumeQuestDecreases) {
    struct Case {
        const char* name;
        ResourceQuestType type;
        std::vector<int> changes;  // applied in order to a balance of 100
        int count;
        std::string progress;
    };
    // In the second case the balance goes 100, 50, 70 and the count is 20, not 70. In the third
    // the income of 30 is left out and 10 + 20 make 30.
    const Case cases[] = {
        {"collect passes its target", ResourceQuestType::Collect, {95, 10}, 105, "105/100"},
        {"collect ignores spending, then counts from the lower balance", ResourceQuestType::Collect, {-50, 20}, 20,
         "20/100"},
        {"consume ignores income", ResourceQuestType::Consume, {30, -10, -20}, 30, "30/100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // Set before the quest begins, so the opening 100 is not counted as income.
        _money->SetAmount(100);
        Collect("q", 100, c.type);
        QuestSystem& system = StartChainAndBegin();
        for (int change : c.changes) Earn(change);
        auto* quest = dynamic_cast<SavedCounterQuestBase*>(system.CurrentQuest());
        ASSERT_NE(quest, nullptr);
        EXPECT_EQ(quest->Count(), c.count);
        EXPECT_EQ(quest->GetProgressString(), c.progress);
        // Progress is not capped at 1: the first case overshoots with 105 of 100 and reads 1.05.
        EXPECT_FLOAT_EQ(quest->GetProgress(), c.count / 100.0f);
        EXPECT_EQ(quest->WasCompleted(), c.count >= 100);
    }
}

// A collect-money quest that pays its reward in money raises the very change it listens to, inside
// its own completion: it must count once, complete once and pay once.
TEST_F(QuestSystemTest, AnAutoClaimedRewardInTheCountedResourceIsPaidOnce) {
    auto& quest = Collect("earn", 10);
    // With auto-claim, completion, claim and payment all happen inside the one Earn call below.
    AutoComplete(quest);
    Reward(quest, *_money, 5);
    int completed = 0, claimed = 0;
    quest.OnCompleted.AddListener(SubscriptionKey::Of(this, 1), [&] { ++completed; });
    quest.OnClaimed.AddListener(SubscriptionKey::Of(this, 2), [&] { ++claimed; });
    QuestSystem& system = StartChainAndBegin();

    Earn(10);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(claimed, 1);
    // The balance is the 10 earned plus one reward of 5; a second payment would make it 20.
    EXPECT_EQ(_money->Amount(), 15);
    EXPECT_EQ(quest.Count(), 10) << "the reward is not counted";
    EXPECT_EQ(QuestSystem::QuestIndex(), 1);
    // 15 + 10 = 25. Were the quest still listening, another reward could push the balance past
    // that.
    Earn(10);
    EXPECT_EQ(_money->Amount(), 25) << "a claimed quest no longer listens";
    EXPECT_EQ(completed, 1);
    (void)system;
}

// A quest whose goal is met when it begins (a restored count, an object built before) completes
// right then: with auto-claim it pays once and the chain moves on; later events reach it no more.
TEST_F(QuestSystemTest, AQuestCompleteWhenItBeginsCompletesOnceAndAutoClaims) {
    // The two flags choose who claims the quest and what has met its goal: a restored count or an
    // object that is already unlocked.
    struct Case {
        const char* name;
        bool autoComplete;
        bool unlockQuest;
    };
    const Case cases[] = {
        {"restored count, auto-claim", true, false},
        {"restored count, claimed by the player", false, false},
        {"object built before, auto-claim", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // 12 is above the target of 10, so the collect quest is over its goal as soon as it has
        // read its record.
        InternalSaveHandler::Upload("currentQuestSaveData", Json{{"Count", 12}});
        // Unlocked before the quest begins, so no event will reach it: the quest has to look at
        // the object's state itself.
        if (c.unlockQuest) UnlockableManager::Instance()->UnlockObject("stall");
        // Both branches are cast to the common base because a conditional expression needs one
        // type.
        QuestBase& quest = c.unlockQuest ? static_cast<QuestBase&>(Build("build", "stall"))
                                         : static_cast<QuestBase&>(Collect("earn", 10));
        if (c.autoComplete) AutoComplete(quest);
        Reward(quest, *_xp, 7);
        int completed = 0;
        // Has to be in place before the chain starts, as the completion comes while the quest
        // begins.
        quest.OnCompleted.AddListener(SubscriptionKey::Of(this, 1), [&] { ++completed; });
        // The high target keeps this quest from completing on the 50 earned below, so it can still
        // be found as the current one.
        Collect("next", 1000);
        QuestSystem& system = StartChainAndBegin();

        EXPECT_EQ(completed, 1);
        EXPECT_EQ(QuestSystem::QuestIndex(), c.autoComplete ? 1 : 0);
        EXPECT_EQ(_xp->Amount(), c.autoComplete ? 7 : 0);
        Earn(50);
        EXPECT_EQ(completed, 1) << "no longer listening";
        // Without auto-claim the quest has waited as the current one. Both ways must end at the
        // same 7 xp.
        if (!c.autoComplete) system.CurrentQuest()->Claim();
        EXPECT_EQ(_xp->Amount(), 7) << "paid once";
        Step(2);
        ASSERT_NE(system.CurrentQuest(), nullptr);
        EXPECT_EQ(system.CurrentQuest()->QuestId(), "next");
    }
}

// An unlock quest counts to 1 and reacts to its own object: building the pier leaves it at "0/1".
TEST_F(QuestSystemTest, AnUnlockQuestCompletesWhenItsObjectIsBuilt) {
    auto& quest = Build("build", "stall");
    Reward(quest, *_xp, 0);
    QuestSystem& system = StartChainAndBegin();
    EXPECT_EQ(quest.GetProgressString(), "0/1");
    UnlockableManager::Instance()->UnlockObject("pier");
    EXPECT_FALSE(quest.WasCompleted());
    UnlockableManager::Instance()->UnlockObject("stall");
    EXPECT_TRUE(quest.WasCompleted());
    EXPECT_EQ(quest.GetProgressString(), "1/1");
    EXPECT_EQ(quest.GetProgress(), 1.0f);
    int xpChanges = 0;
    // Subscribed just before the claim, so that a change raised by the payment would be seen.
    _xp->AmountChanged.Subscribe(SubscriptionKey::Of(this, 1), [&](int) { ++xpChanges; });
    quest.Claim();
    EXPECT_EQ(xpChanges, 0) << "a reward of 0 raises nothing";
    EXPECT_EQ(system.CurrentQuest(), nullptr);
}

TEST_F(QuestSystemTest, SavesCarryTheRunningCountAndAClaimWithoutSaveOnCompleteWaitsForTheNextSave) {
    auto& first = Collect("first", 10);
    // Separates the claim from the saving of the index, which the chain otherwise writes at once,
    // as the first test shows.
    Registry::SetField(first, "_saveOnComplete", false);
    Collect("second", 10);
    QuestSystem& system = StartChainAndBegin();
    Earn(4);
    // The save has to fetch the running count of 4 from the quest that is still open.
    SaveManager::ForceSave();
    EXPECT_EQ(Saved("currentQuestSaveData"), Json({{"Count", 4}}));
    EXPECT_EQ(Saved("questSystemSaveData"), Json({{"CurrentQuestIndex", 0}}));

    Earn(6);
    system.CurrentQuest()->Claim();
    // The count's record goes at the claim even so; just the index waits, in memory, for the next
    // save.
    EXPECT_TRUE(Saved("currentQuestSaveData").is_null());
    EXPECT_EQ(Saved("questSystemSaveData"), Json({{"CurrentQuestIndex", 0}})) << "not saved at the claim";
    SaveManager::ForceSave();
    EXPECT_EQ(Saved("questSystemSaveData"), Json({{"CurrentQuestIndex", 1}}));
}

// An index equal to the chain's length is valid and means that all quests are done. Completions
// stay empty, since nothing was claimed in this run.
TEST_F(QuestSystemTest, ASavedIndexAtTheChainsLengthIsFinished) {
    InternalSaveHandler::Upload("questSystemSaveData", Json{{"CurrentQuestIndex", 2}});
    Collect("first", 1);
    Collect("second", 1);
    QuestSystem& system = StartChainAndBegin();
    EXPECT_TRUE(system.IsFinished());
    EXPECT_EQ(system.CurrentQuest(), nullptr);
    EXPECT_TRUE(system.Completions().empty());
}

TEST_F(QuestSystemTest, ASavedIndexNoChainCanHaveStartsTheChainAgainWithAWarning) {
    // The chain has two quests, so 0 to 2 are valid. 3 is the first value past the end, and -1 the
    // first below the start.
    for (const int saved : {-3, -1, 3, 9999}) {
        SCOPED_TRACE(saved);
        Restart();
        // Each round adds its two quests anew, and the limits in the expected warning hold just
        // for a chain of that length.
        _chain.clear();
        InternalSaveHandler::Upload("questSystemSaveData", Json{{"CurrentQuestIndex", saved}});
        // A count that a wrongly kept record would show as "4/5". It belongs to a quest that can
        // no longer be identified.
        InternalSaveHandler::Upload("currentQuestSaveData", Json{{"Count", 4}});
        Collect("first", 5);
        Collect("second", 1);
        LogCapture log;
        QuestSystem& system = StartChainAndBegin();
        EXPECT_FALSE(system.IsFinished()) << "a foreign index never counts as finished";
        ASSERT_NE(system.CurrentQuest(), nullptr) << "nor does it stall between quests";
        EXPECT_EQ(system.CurrentQuest()->QuestId(), "first");
        EXPECT_EQ(QuestSystem::QuestIndex(), 0);
        EXPECT_EQ(system.CurrentQuest()->GetProgressString(), "0/5") << "the unknown quest's count is dropped";
        // The corrected index is saved straight away, so the next start does not meet the bad
        // value again.
        EXPECT_EQ(Saved("questSystemSaveData"), Json({{"CurrentQuestIndex", 0}}));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "Saved quest index " + std::to_string(saved) +
                                                        " at questSystemSaveData/CurrentQuestIndex is outside 0..2: "
                                                        "the quest chain starts again at its first quest"));
        Earn(5);
        system.CurrentQuest()->Claim();
        StepSeconds(0.1f);
        ASSERT_NE(system.CurrentQuest(), nullptr);
        EXPECT_EQ(system.CurrentQuest()->QuestId(), "second") << "the chain runs on from there";
    }
}

TEST_F(QuestSystemTest, AnEmptyEntryIsSkippedWithAnError) {
    // The null entry keeps its place in the chain, so "after" has index 1 although it is the first
    // quest to run.
    _chain.push_back(nullptr);
    Collect("after", 1);
    LogCapture log;
    QuestSystem& system = StartChainAndBegin();
    ASSERT_NE(system.CurrentQuest(), nullptr);
    EXPECT_EQ(system.CurrentQuest()->QuestId(), "after");
    EXPECT_EQ(QuestSystem::QuestIndex(), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Quest at index 0 is missing: skipped"));
}

TEST_F(QuestSystemTest, CompletionsRecordWhenEachQuestReachedItsGoalAndWasClaimed) {
    Collect("first", 10);
    QuestSystem& system = StartChainAndBegin();
    StepSeconds(1);
    Earn(10);
    // No time passes between Earn and this line, so the recorded time can be compared exactly. The
    // half second that follows keeps completion and claim apart.
    const double completedAt = Time::TimeSinceStart();
    StepSeconds(0.5f);
    system.CurrentQuest()->Claim();
    ASSERT_EQ(system.Completions().size(), 1u);
    EXPECT_EQ(system.Completions()[0].questId, "first");
    EXPECT_DOUBLE_EQ(system.Completions()[0].completedAt, completedAt);
    EXPECT_DOUBLE_EQ(system.Completions()[0].claimedAt, Time::TimeSinceStart());
}

// The events are static and outlive each quest system, so the reset has to empty them; otherwise
// handlers of a finished test would be called in the next world.
TEST_F(QuestSystemTest, TheStaticEventsAreClearedWithTheWorld) {
    int begun = 0;
    QuestSystem::OnQuestBegin.Subscribe(SubscriptionKey::Of(this, 1), [&](QuestBase*) { ++begun; });
    QuestSystem::OnQuestClaim.Subscribe(SubscriptionKey::Of(this, 2), [&](QuestBase*) { ++begun; });
    Collect("first", 10);
    StartChainAndBegin();
    // Shows that the subscription worked before the reset; without it the empty events below would
    // prove little.
    ASSERT_EQ(begun, 1);
    Application::Reset();
    EXPECT_TRUE(QuestSystem::OnQuestBegin.Empty());
    EXPECT_TRUE(QuestSystem::OnQuestClaim.Empty());
}

}  // namespace
}  // namespace seaside::test
