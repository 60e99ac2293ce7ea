// The passive-income spot: catching up to its stack's capacity, only unlocked kinds, handing fish to
// the best carrier standing at it, and the fisherman's two catch animations.
#include "game/fishing/passive_income/passive_income.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/math/random.h"
#include "game/fishing/fishing_test_world.h"
#include "game/fishing/passive_income/passive_income_character.h"
#include "game/stations/staff.h"

namespace seaside {
namespace {

// Builds the spot switched off with its stack, spawn point and catch counter, so that a test can
// change kinds or stats before Open configures and wakes it.
class PassiveIncomeTest : public test::FishingWorldTest {
protected:
    void SetUp() override {
        FishingWorldTest::SetUp();
        herring = MakeKind("Herring", false);
        cod = MakeKind("Cod", false);
        // Cod is left locked, which gives the tests one kind that may be caught and one that may
        // not.
        herring->SetIsUnlocked(true);
        // These fish are only stacked and carried, so the template has no Fish component. The spot
        // is not handed the pool here, but it must exist before the first catch.
        pool = MakeFishPool();
        GameObject* object = GameObject::Create("Spot");
        object->SetActive(false);
        stack = object->AddComponent<FishStack_Multi>();
        stack->SetCapacity(5);
        spot = object->AddComponent<PassiveIncome>();
        spawn = &GameObject::Create("Spawn", &object->GetTransform())->GetTransform();
        spot->FishCaught.Subscribe(SubscriptionKey::Of(this), [this] { ++caught; });
    }
    // The interval is the seconds between catches and giveInterval the seconds between hand-overs.
    // Configure comes before SetActive so that the spot wakes with its settings in place.
    void Open(std::vector<Ref<FishType>> kinds, float interval = 3, float giveInterval = 0.5f) {
        spot->Configure(std::move(kinds), stack, spawn, interval, giveInterval);
        spot->GetGameObject().SetActive(true);
    }
    // A carrier with a stack of the given capacity and priority.
    Staff* Carrier(const char* name, int capacity, int priority) {
        GameObject* object = GameObject::Create(name);
        // Kept inactive until its stack and priority are set, for the same reason as the spot.
        object->SetActive(false);
        auto* carried = GameObject::Create("Stack", &object->GetTransform())->AddComponent<FishStack>();
        carried->Capacity().SetValue(capacity);
        auto* staff = object->AddComponent<Staff>();
        staff->SetStack(carried);
        staff->SetPriority(priority);
        object->SetActive(true);
        return staff;
    }

    std::unique_ptr<FishType> herring, cod;
    Fish_ObjectPool* pool = nullptr;
    FishStack_Multi* stack = nullptr;
    PassiveIncome* spot = nullptr;
    Transform* spawn = nullptr;
    int caught = 0;
};

TEST_F(PassiveIncomeTest, CatchesUpToTheStackCapacityThenAgainAsSoonAsThereIsRoom) {
    Open({herring.get()});
    // One catch each 3 s: 14.9 s hold four, and 15.1 s hold the fifth, which fills the stack.
    StepSeconds(14.9f);
    EXPECT_EQ(stack->ObjectCount(), 4);
    StepSeconds(0.2f);
    EXPECT_EQ(stack->ObjectCount(), 5);
    // Time for three more catches, all held back by the full stack.
    StepSeconds(10);
    EXPECT_EQ(stack->ObjectCount(), 5);
    EXPECT_EQ(caught, 5);

    stack->GetObject()->ReturnToPool();
    Step();  // the timer kept running: the next frame catches
    EXPECT_EQ(stack->ObjectCount(), 5);
    EXPECT_EQ(caught, 6);
}

TEST_F(PassiveIncomeTest, CatchesOnlyUnlockedKinds) {
    // The kind is picked at random, so a fixed seed makes each run the same.
    Random::InitState(7);
    Open({herring.get(), cod.get()}, 0.1f);
    // The fixture's capacity of 5 would end the catching early. With 30, 3 s at 0.1 s give about
    // 30 fish, enough that a locked kind in the draw would almost surely show up.
    stack->SetCapacity(30);
    StepSeconds(3);
    ASSERT_GT(stack->ObjectCount(), 20);
    for (const Ref<FishObject>& fish : stack->GetObjectList()) EXPECT_EQ(fish->Type(), herring.get());
}

TEST_F(PassiveIncomeTest, WithNoUnlockedKindItTakesNothingFromThePool) {
    herring->SetIsUnlocked(false);
    // Must exist before the spot opens, or it could miss the warning.
    LogCapture log;
    Open({herring.get(), cod.get()}, 0.5f);
    StepSeconds(3);
    // No object was even created, so the check for an unlocked kind comes before the pool is
    // asked.
    EXPECT_EQ(pool->CountAll(), 0);
    EXPECT_EQ(stack->ObjectCount(), 0);
    EXPECT_EQ(caught, 0);
    // Six intervals have passed, yet the warning is logged once.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "PassiveIncome has no unlocked kind to catch!"));

    cod->SetIsUnlocked(true);  // its area opened: the overdue catch comes at once
    Step();
    EXPECT_EQ(stack->ObjectCount(), 1);
    EXPECT_EQ(stack->GetObjectList()[0]->Type(), cod.get());
}

TEST_F(PassiveIncomeTest, HandsFishToTheBestCarrierWithRoom) {
    Open({herring.get()}, 0.1f, 0.5f);
    StepSeconds(0.45f);  // a few fish ready
    // Highest priority but capacity 0: having room must count before priority does.
    Staff* full = Carrier("Full", 0, 9);
    Staff* first = Carrier("First", 5, 1);
    Staff* second = Carrier("Second", 5, 1);
    spot->StaffEntered(&full->GetGameObject());
    spot->StaffEntered(&first->GetGameObject());
    spot->StaffEntered(&second->GetGameObject());
    StepSeconds(0.3f);  // the give at 0.5 s
    EXPECT_EQ(full->Stack()->ObjectCount(), 0);
    // First and Second are equal in priority and room, so the one that entered earlier gets the
    // fish.
    EXPECT_EQ(first->Stack()->ObjectCount(), 1);
    EXPECT_EQ(second->Stack()->ObjectCount(), 0);

    Staff* boss = Carrier("Boss", 5, 2);
    spot->StaffEntered(&boss->GetGameObject());
    // The clock now stands at 1.25 s, after the give at 1 s and before the one at 1.5 s, so
    // exactly one more fish has moved. Boss wins it by priority although it came last.
    StepSeconds(0.5f);  // the give at 1 s
    EXPECT_EQ(boss->Stack()->ObjectCount(), 1);
    EXPECT_EQ(first->Stack()->ObjectCount(), 1);
}

TEST_F(PassiveIncomeTest, ACarrierReportedTwiceIsListedOnceAndLeavesOnItsFirstExit) {
    Open({herring.get()});
    Staff* carrier = Carrier("Carrier", 5, 0);
    spot->StaffEntered(&carrier->GetGameObject());
    spot->StaffEntered(&carrier->GetGameObject());
    EXPECT_EQ(spot->EnteredStaffs().size(), 1u);
    // A single exit must clear the carrier even after two entries, so entries are not counted.
    spot->StaffExited(&carrier->GetGameObject());
    EXPECT_TRUE(spot->EnteredStaffs().empty());
}

TEST_F(PassiveIncomeTest, TheFishermanPlaysCatchBelowTheThresholdElseJustCatch) {
    auto anims = std::make_unique<AnimatorController>();
    AnimatorLayer base;
    base.name = "Base";
    for (const char* name : {"Idle", "Catch", "JustCatch"}) {
        AnimatorState state;
        state.name = name;
        base.states.push_back(state);
    }
    // Each trigger leads from any state to its own state, so the state reached tells which trigger
    // was fired.
    for (const auto& [trigger, state] : {std::pair{"catch", "Catch"}, std::pair{"justCatch", "JustCatch"}}) {
        AnimatorParameter parameter;
        parameter.name = trigger;
        parameter.type = AnimatorParameterType::Trigger;
        // Works on a copy of the list and sets it back, which keeps the trigger added in the round
        // before.
        auto parameters = anims->Parameters();
        parameters.push_back(parameter);
        anims->SetParameters(parameters);
        AnimatorTransition transition;
        transition.to = state;
        transition.conditions.push_back({});
        transition.conditions.back().parameter = trigger;
        base.anyStateTransitions.push_back(transition);
    }
    // The layer is handed over only when both transitions are in it, and Prepare comes after that.
    anims->SetLayers({base});
    anims->Prepare();

    Open({herring.get()}, 1);
    // Thresholds at the two extremes make the outcome certain without a seed: 0 must give the
    // plain catch and 102 the other.
    const struct {
        float probability;
        const char* state;
    } cases[] = {{0, "JustCatch"}, {102, "Catch"}};
    for (const auto& c : cases) {
        GameObject* man = GameObject::Create("Fisherman");
        man->SetActive(false);
        auto* animator = man->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(anims.get());
        man->AddComponent<PassiveIncome_Character>()->Configure(spot, animator, c.probability);
        man->SetActive(true);
        // With an interval of 1 s, the catches at 1 s and 2 s fall in the first and second round,
        // one for each fisherman.
        StepSeconds(1.1f);
        EXPECT_EQ(animator->CurrentStateName(), c.state) << c.probability;
        // Removed so that the next round has a single fisherman at the spot.
        Destroy(man);
    }
}

}  // namespace
}  // namespace seaside
