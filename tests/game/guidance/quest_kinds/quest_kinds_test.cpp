// The game's counting quests: what each counts, from when, and that a completed one stops listening.
#include <gtest/gtest.h>

#include "../../stations/stations_test_world.h"
#include "game/customers/served_customer_counter.h"
#include "game/guidance/quest_kinds/quest_customer_serve_counter.h"
#include "game/guidance/quest_kinds/quest_stack_counter.h"

namespace seaside::test {
namespace {

// Checks counting quests on their own, without a quest chain: a test makes a quest, points it at
// its source, activates it and compares its count as events arrive. Fish reach the stacks by
// flights that take time, so Send waits for the landings before a count is read. Completion has to
// end the listening by itself; a quest that stays short of its target is deactivated by the test.
class QuestKindsTest : public StationsWorldTest {
protected:
    // Sets the id, target and attention fields by name on any quest type. What a quest counts from
    // is left to the caller, and has to be set before Activate.
    template <class Q>
    static std::unique_ptr<Q> MakeQuest(int target) {
        auto quest = std::make_unique<Q>();
        Registry::SetField(*quest, "_questId", std::string("counting"));
        Registry::SetField(*quest, "_maxCount", target);
        AttentionTargetData quiet;
        quiet.HasCameraAttention = false;
        quiet.HasPointerAttention = false;
        Registry::SetField(*quest, "_attentionTargetData", quiet);
        return quest;
    }
    // Sends products of these kinds onto a stack and lets every flight land.
    template <class S>
    void Send(S& stack, std::initializer_list<FishType*> kinds) {
        for (FishType* kind : kinds) stack.ReceiveObject(Product(kind, {0, 0, 3}));
        StepSeconds(kFlight * 3);
    }
};

TEST_F(QuestKindsTest, FishCatchCountsLandedFishOfItsKindOnlyAndStopsAtItsTarget) {
    FishStack_Multi* boat = MakeMulti("Boat");
    auto quest = MakeQuest<Quest_FishTypeCatch>(2);
    Registry::SetField(*quest, "_typeToCatch", Ref<FishType>(raw.get()));
    Registry::SetField(*quest, "_stack", Ref<FishStack_Multi>(boat));
    quest->Activate();

    // Calls the stack directly instead of Send, so that the count can be read while the fish is
    // still flying.
    boat->ReceiveObject(Product(raw.get(), {0, 0, 3}));
    EXPECT_EQ(quest->Count(), 0) << "a fish in flight has not arrived yet";
    StepSeconds(kFlight * 3);
    EXPECT_EQ(quest->Count(), 1);

    Send(*boat, {other.get(), fried.get()});
    EXPECT_EQ(quest->Count(), 1) << "other kinds do not count";

    Send(*boat, {raw.get()});
    EXPECT_TRUE(quest->WasCompleted());
    // Two more matching fish would bring the count to 4 if the quest were still subscribed after
    // reaching its target of 2.
    Send(*boat, {raw.get(), raw.get()});
    EXPECT_EQ(quest->Count(), 2) << "a completed quest no longer listens";
}

TEST_F(QuestKindsTest, PutOnStackCountsEveryKindOnTheChosenStackOnly) {
    struct Case {
        bool single;
        int expectedFromSingle;
        int expectedFromMulti;
    };
    // Two products go to each stack. With the single stack chosen the count reads 2, then stays 2;
    // with the multi stack chosen it reads 0, then 2.
    for (const Case& c : {Case{true, 2, 0}, Case{false, 0, 2}}) {
        FishStack_Multi* multi = MakeMulti("Multi");
        Staff* carrier = MakeStaff("Carrier", 10);
        auto quest = MakeQuest<Quest_PutFishOnStack>(10);
        Registry::SetField(*quest, "_stack", Ref<FishStack_Multi>(multi));
        Registry::SetField(*quest, "_stackSingle", Ref<FishStack>(carrier->Stack()));
        // Both stacks are assigned in both cases, so this flag alone decides which one is counted.
        Registry::SetField(*quest, "_isSingleStack", c.single);
        quest->Activate();

        Send(*carrier->Stack(), {raw.get(), canned.get()});
        EXPECT_EQ(quest->Count(), c.expectedFromSingle) << "single " << c.single;
        Send(*multi, {fried.get(), other.get()});
        EXPECT_EQ(quest->Count(), c.expectedFromSingle + c.expectedFromMulti) << "single " << c.single;
        // At 2 of 10 the quest has not completed and is still listening, so it is deactivated
        // before its unique_ptr destroys it at the end of the pass.
        quest->Deactivate();
    }
}

TEST_F(QuestKindsTest, ServeCounterCountsOnlyCustomersServedWhileItRuns) {
    auto* counter = GameObject::Create("Served")->AddComponent<ServedCustomerCounter>();
    counter->OnValueChange.Raise();  // served before the quest begins
    auto quest = MakeQuest<Quest_CustomerServeCounter>(2);
    quest->Activate();
    EXPECT_EQ(quest->Count(), 0);

    counter->OnValueChange.Raise();
    EXPECT_EQ(quest->Count(), 1);
    counter->OnValueChange.Raise();
    EXPECT_TRUE(quest->WasCompleted());
    counter->OnValueChange.Raise();
    EXPECT_EQ(quest->Count(), 2);
    // This Count is the number of subscribers, not of customers: completion removed the quest's
    // handler without a call to Deactivate.
    EXPECT_EQ(counter->OnValueChange.Count(), 0u) << "nothing left subscribed";
}

TEST_F(QuestKindsTest, MissingSourceIsLoggedAndNothingCounts) {
    // The fish quest gets neither a kind nor a stack, and the test creates no
    // ServedCustomerCounter for the other. Activation has to get through this, and even a target
    // of 1 must stay unmet.
    auto fishQuest = MakeQuest<Quest_FishTypeCatch>(1);
    auto serveQuest = MakeQuest<Quest_CustomerServeCounter>(1);
    fishQuest->Activate();
    serveQuest->Activate();
    EXPECT_FALSE(fishQuest->WasCompleted());
    EXPECT_FALSE(serveQuest->WasCompleted());
}

}  // namespace
}  // namespace seaside::test
