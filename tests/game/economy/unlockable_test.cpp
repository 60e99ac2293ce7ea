// The unlockable manager: saved and default states, dependency groups, propagation through chains,
// unlock events and the saved record.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "unlockable_test_world.h"

namespace seaside {
namespace {

using test::Unlockable;

// Builds an UnlockableManager over a small database, drives it through unlocks and checks which
// ids open, which listeners hear of it and what the save holds. States to load go into the
// document first, because the manager reads them when it is created. Record gathers two separate
// streams: the unlock events of single ids, and ObjectUnlocked, which names the id passed to
// UnlockObject but not the dependents it pulled along. Both are compared in order, so the point at
// which a listener subscribes is part of what is tested.
class UnlockableManagerTest : public test::UnlockableWorldTest {
protected:
    // Records every unlock event of the given ids, in order, and every ObjectUnlocked.
    void Record(UnlockableManager& manager, const std::vector<std::string>& ids) {
        // Each id takes a fresh key from the counter, so one fixture can hold several
        // subscriptions. Call this before the unlock under test, since past unlocks are not
        // replayed to late listeners.
        for (const std::string& id : ids)
            manager.SubscribeToUnlockEvent(
                id, UnlockableManager::Action(SubscriptionKey::Of(this, _keys++),
                                              [this, id] { unlockEvents.push_back(id); }));
        manager.ObjectUnlocked.Subscribe(SubscriptionKey::Of(this),
                                         [this](const std::string& id) { objectUnlocked.push_back(id); });
    }

    static std::vector<std::string> UnlockedIds(const UnlockableManager& manager) {
        std::vector<std::string> ids;
        for (const auto& object : manager.LiveObjects())
            if (object.Unlocked()) ids.push_back(object.Id());
        return ids;
    }

    std::vector<std::string> unlockEvents;
    std::vector<std::string> objectUnlocked;

private:
    std::uintptr_t _keys = 1;
};

TEST_F(UnlockableManagerTest, DefaultsWinOverTheSaveAndTheSaveKeepsOnlyDatabaseIds) {
    SaveStates(
        {{"Gone", {{"Unlocked", true}}}, {"Start", {{"Unlocked", false}}}, {"Bought", {{"Unlocked", true}}}});
    UnlockableManager& manager = CreateManager(
        {Unlockable("Start", /*unlockedByDefault=*/true), Unlockable("Bought"), Unlockable("Later")});

    EXPECT_EQ(UnlockedIds(manager), (std::vector<std::string>{"Start", "Bought"}))
        << "UnlockedByDefault wins over a saved false; a saved true is kept; a missing id takes its default";
    EXPECT_EQ(SavedStates().dump(),
              R"({"Start":{"Unlocked":true},"Bought":{"Unlocked":true},"Later":{"Unlocked":false}})")
        << "one member per database entry, in database order; ids that left the database are dropped";
}

TEST_F(UnlockableManagerTest, MalformedSavedStatesAreLoggedAndFallBackToDefaults) {
    struct Case {
        const char* name;
        Json saved;
    };
    const Case cases[] = {
        {"state of the wrong type", {{"A", {{"Unlocked", "yes"}}}, {"B", {{"Unlocked", true}}}}},
        {"state that is not an object", {{"A", true}, {"B", {{"Unlocked", true}}}}},
        {"record that is not an object", Json::array({1, 2})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp creates persistence once per test, so each case relaunches and creates it again;
        // otherwise it would meet the manager and record of the case before.
        Relaunch();
        CreatePersistence();
        SaveStates(c.saved);
        LogCapture log;
        UnlockableManager& manager = CreateManager({Unlockable("A"), Unlockable("B")});
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
        EXPECT_FALSE(manager.IsObjectUnlocked("A"));
        // For the array case is_object is false, so B is expected at its default, locked; in the
        // other two its saved true survives the bad neighbour.
        EXPECT_EQ(manager.IsObjectUnlocked("B"), c.saved.is_object()) << "good entries still load";
    }
}

TEST_F(UnlockableManagerTest, DependencyGroupsAreAlternativesOfConjunctions) {
    struct Case {
        std::vector<std::string> unlocked;  // unlocked directly, in this order
        bool targetUnlocked;
    };
    // A or B alone leaves the first group half met, both together meet it in either order, and C
    // meets the second group by itself. The empty list shows Target locked straight after the
    // load.
    const Case cases[] = {
        {{"A"}, false}, {{"B"}, false}, {{"A", "B"}, true}, {{"B", "A"}, true}, {{"C"}, true}, {{}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.unlocked));
        Relaunch();
        CreatePersistence();
        UnlockableManager& manager = CreateManager({Unlockable("Target", false, {{"A", "B"}, {"C"}}),
                                                    Unlockable("A"), Unlockable("B"), Unlockable("C")});
        for (const std::string& id : c.unlocked) manager.UnlockObject(id);
        EXPECT_EQ(manager.IsObjectUnlocked("Target"), c.targetUnlocked);
    }
}

TEST_F(UnlockableManagerTest, AnEmptyGroupNeverUnlocks) {
    // The nested empty braces make one group with no members, which is not the same as having no
    // groups. Requiring all of nothing would logically be true, so an empty group needs to be
    // treated as unmet on purpose.
    UnlockableManager& manager = CreateManager(
        {Unlockable("A"), Unlockable("OnlyEmpty", false, {{}}), Unlockable("EmptyOrA", false, {{}, {"A"}})});
    EXPECT_FALSE(manager.IsObjectUnlocked("OnlyEmpty")) << "an empty group is not satisfied at load";
    manager.UnlockObject("A");
    EXPECT_FALSE(manager.IsObjectUnlocked("OnlyEmpty"));
    EXPECT_TRUE(manager.IsObjectUnlocked("EmptyOrA")) << "another group still counts";
}

// B depends on [[A]], C on [[B]]; the database lists them in either order.
class UnlockableChainTest : public UnlockableManagerTest, public ::testing::WithParamInterface<bool> {
protected:
    std::vector<UnlockableDataObject> Chain(bool firstUnlockedByDefault = false) const {
        std::vector<UnlockableDataObject> entries{Unlockable("A", firstUnlockedByDefault),
                                                  Unlockable("B", false, {{"A"}}),
                                                  Unlockable("C", false, {{"B"}})};
        // Reversed, the entries run C, B, A, so each dependent comes before the id it waits for
        // and one pass from front to back would not open the chain.
        if (GetParam()) std::reverse(entries.begin(), entries.end());
        return entries;
    }
};

TEST_P(UnlockableChainTest, OneUnlockPropagatesUpTheChainWithOneEventEach) {
    UnlockableManager& manager = CreateManager(Chain());
    Record(manager, {"A", "B", "C"});
    std::vector<std::string> seenByFirstListener;
    // Record has already subscribed to A, so this is the second listener on it. Its snapshot is
    // taken while A's event is being delivered; three ids in it mean B and C had changed state
    // before that.
    manager.SubscribeToUnlockEvent(
        "A", UnlockableManager::Action(SubscriptionKey::Of(&seenByFirstListener),
                                       [&] { seenByFirstListener = UnlockedIds(manager); }));

    manager.UnlockObject("A");

    EXPECT_EQ(unlockEvents, (std::vector<std::string>{"A", "B", "C"})) << "in the order the unlocks happened";
    EXPECT_EQ(seenByFirstListener.size(), 3u) << "listeners run after the whole propagation";
    EXPECT_EQ(objectUnlocked, (std::vector<std::string>{"A"}))
        << "dependency unlocks do not raise ObjectUnlocked";

    // C is already open through B. The direct call adds no unlock event but still raises
    // ObjectUnlocked, so subscribers to the latter must cope with repeats.
    manager.UnlockObject("C");
    EXPECT_EQ(unlockEvents.size(), 3u) << "an unlock event fires once";
    EXPECT_EQ(objectUnlocked, (std::vector<std::string>{"A", "C"})) << "raised again for an unlocked id";
}

TEST_P(UnlockableChainTest, AnUnlockedRootUnlocksTheChainAtLoad) {
    UnlockableManager& manager = CreateManager(Chain(/*firstUnlockedByDefault=*/true));
    EXPECT_TRUE(manager.IsObjectUnlocked("B"));
    EXPECT_TRUE(manager.IsObjectUnlocked("C"));
}

INSTANTIATE_TEST_SUITE_P(DatabaseOrder, UnlockableChainTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Reversed" : "Forward"; });

TEST_F(UnlockableManagerTest, AListenerMayUnlockMoreDuringAnUnlock) {
    UnlockableManager& manager =
        CreateManager({Unlockable("A"), Unlockable("B", false, {{"A"}}), Unlockable("Gift"),
                       Unlockable("AfterGift", false, {{"Gift", "B"}})});
    // Subscribed before Record so that it runs ahead of the recording listener on B; swapping the
    // two would put B before Gift in the expected list.
    manager.SubscribeToUnlockEvent(
        "B", UnlockableManager::Action(SubscriptionKey::Of(this, 99), [&] { manager.UnlockObject("Gift"); }));
    Record(manager, {"A", "B", "Gift", "AfterGift"});

    manager.UnlockObject("A");

    EXPECT_EQ(unlockEvents, (std::vector<std::string>{"A", "Gift", "AfterGift", "B"}))
        << "B's first listener unlocks Gift, whose propagation completes before B's later listeners";
    // ObjectUnlocked is raised after the unlock events of its call. The call for Gift runs inside
    // B's event, so it reports while the call for A is still delivering.
    EXPECT_EQ(objectUnlocked, (std::vector<std::string>{"Gift", "A"}));
}

TEST_F(UnlockableManagerTest, SubscribingToAnUnlockedObjectNeverFires) {
    UnlockableManager& manager = CreateManager({Unlockable("A", true)});
    Record(manager, {"A"});
    manager.UnlockObject("A");
    EXPECT_TRUE(unlockEvents.empty());
    EXPECT_EQ(objectUnlocked, (std::vector<std::string>{"A"}));
}

TEST_F(UnlockableManagerTest, UnknownIdsAreLoggedAndIgnored) {
    LogCapture log;
    UnlockableManager& manager = CreateManager({Unlockable("A", false, {{"Missing"}})});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Unlockable with id:[Missing] was not found!"))
        << "a group naming an unknown id is reported at load";
    Record(manager, {"Nope"});
    manager.UnlockObject("Nope");
    // The query logs an error of its own, so another query for Nope before the count below would
    // change the expected four.
    EXPECT_FALSE(manager.IsObjectUnlocked("Nope"));
    EXPECT_TRUE(objectUnlocked.empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 4u) << "load, subscribe, unlock and query each report it";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Unlockable with id:[Nope] was not found!"));
    EXPECT_FALSE(manager.IsObjectUnlocked("A")) << "an unknown member keeps its group locked";
}

TEST_F(UnlockableManagerTest, ADuplicateIdKeepsTheFirstEntry) {
    LogCapture log;
    // The two entries for A disagree on the default, which shows the one that was kept: the later
    // entry would leave A locked.
    UnlockableManager& manager =
        CreateManager({Unlockable("A", true), Unlockable("A", false), Unlockable("B")});
    EXPECT_EQ(manager.LiveObjects().size(), 2u);
    EXPECT_TRUE(manager.IsObjectUnlocked("A"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST_F(UnlockableManagerTest, AnUnlockMarksTheSaveDirtyAndTheNextSaveHoldsIt) {
    UnlockableManager& manager = CreateManager({Unlockable("A"), Unlockable("B", false, {{"A"}})});
    // Flushes whatever creating the manager left unsaved, so that the dirty flag checked later can
    // come from the unlock alone.
    SaveManager::ForceSave();
    ASSERT_FALSE(SaveManager::IsDirty());
    manager.UnlockObject("A");
    EXPECT_TRUE(SaveManager::IsDirty());
    EXPECT_EQ(SavedStates().dump(), R"({"A":{"Unlocked":true},"B":{"Unlocked":true}})");
    EXPECT_EQ(SaveJson()[UnlockableManager::SaveKey], SavedStates()) << "the file holds the same record";
}

}  // namespace
}  // namespace seaside
