/*
 * Checks what a spawner lets customers order and when it makes one. The choice tests call
 * GetProductType directly and compare weights or seeded counts with worked values. The timing
 * tests step the world and read MadeCounter::made, a static count that the fixture's SetUp sets to
 * zero and that spawners in one test share, so a customer made and dropped at once would still
 * show.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "customers_test_world.h"
#include "engine/math/random.h"

namespace seaside {

SEASIDE_REGISTER(test::MadeCounter) {}

namespace {

using test::CustomersWorldTest;
using test::MadeCounter;

class CustomerSpawnerTest : public CustomersWorldTest {
protected:
    // How often each kind is chosen in `draws` choices from a seeded generator.
    static std::map<FishType*, int> Choices(CustomerSpawner& spawner, int draws) {
        // The fixed seed makes the counts the same on each run, so the tolerances below cannot
        // fail by chance now and then.
        Random::InitState(7);
        std::map<FishType*, int> counts;
        for (int i = 0; i < draws; ++i) ++counts[spawner.GetProductType()];
        return counts;
    }
    // Sorted so that the comparison does not depend on the order of the spawner's entries. A
    // choice must have been made first, since these are the weights of the last one.
    static std::vector<int> SortedWeights(const CustomerSpawner& spawner) {
        std::vector<int> weights;
        for (const auto& entry : spawner.LastWeights()) weights.push_back(entry.weight);
        std::sort(weights.begin(), weights.end());
        return weights;
    }
};

TEST_F(CustomerSpawnerTest, TheRemainderTo100IsSpreadEvenlyOverTheUnlockedKinds) {
    struct Case {
        std::vector<int> probabilities;
        std::vector<int> weights;  // sorted
    };
    // What is missing to 100 is divided by the number of kinds and added to each: 20, 20, 20
    // leaves 40, so 13 each gives 33 and the sum stays at 99. It can be negative: 80 and 60 exceed
    // 100 by 40, so each loses 20.
    const Case cases[] = {
        {{20, 20, 20}, {33, 33, 33}},
        {{5}, {100}},
        {{80, 60}, {40, 60}},
        {{50, 50}, {50, 50}},
    };
    for (const Case& c : cases) {
        // The unique_ptrs own the kinds while refs only points at them. Growing the vector moves
        // the pointers, not the kinds, so the earlier refs stay valid.
        std::vector<std::unique_ptr<FishType>> kinds;
        std::vector<Ref<FishType>> refs;
        for (int p : c.probabilities) refs.emplace_back(kinds.emplace_back(MakeKind("Kind", p)).get());
        CustomerSpawner* spawner = MakeSpawner(refs, {});
        ASSERT_NE(spawner->GetProductType(), nullptr);
        EXPECT_EQ(SortedWeights(*spawner), c.weights) << "first probability " << c.probabilities[0];
    }
}

TEST_F(CustomerSpawnerTest, TheWeightedChoiceFavoursTheFirstKindAsItsRulesSay) {
    auto a = MakeKind("A", 50), b = MakeKind("B", 50);
    const auto twoEven = Choices(*MakeSpawner(KindList({a.get(), b.get()}), {}), 4000);
    EXPECT_NEAR(twoEven.at(b.get()) / 4000.0, 0.25, 0.03) << "B only when shuffled first and r <= 50";

    // The roll has 101 values, 0 to 100. The 67 above 33 fall to the first listed kind, C; the
    // other 34 go to whichever kind was shuffled first, C a third of the time. That is 0.663 +
    // 0.112, about 0.776.
    auto c = MakeKind("C", 20), d = MakeKind("D", 20), e = MakeKind("E", 20);
    const auto threeEven = Choices(*MakeSpawner(KindList({c.get(), d.get(), e.get()}), {}), 4000);
    EXPECT_NEAR(threeEven.at(c.get()) / 4000.0, 67.0 / 101 + 34.0 / 101 / 3, 0.03) << "r above 33 yields the first";

    auto only = MakeKind("Only", 5);
    EXPECT_EQ(Choices(*MakeSpawner(KindList({only.get()}), {}), 200).at(only.get()), 200);
}

TEST_F(CustomerSpawnerTest, LockedKindsAreNeverOrderedAndNoPositiveWeightMeansNoOrder) {
    auto locked = MakeKind("Locked", 90, false);
    const auto counts = Choices(*MakeSpawner(KindList({locked.get(), fried.get()}), {}), 500);
    EXPECT_EQ(counts.count(locked.get()), 0u);

    // The remainder does not lift a kind of probability 0 to a weight of 100, so nothing is left
    // to choose here.
    auto zero = MakeKind("Zero", 0);
    EXPECT_EQ(MakeSpawner(KindList({zero.get(), locked.get()}), {})->GetProductType(), nullptr);
}

TEST_F(CustomerSpawnerTest, TheSameSeedGivesTheSameOrders) {
    auto a = MakeKind("A", 50), b = MakeKind("B", 50);
    CustomerSpawner* spawner = MakeSpawner(KindList({a.get(), b.get()}), {});
    // Both runs use one spawner, so a shuffle order left over from the first run would show up as
    // a difference in the second.
    const auto sequence = [&] {
        Random::InitState(42);
        std::vector<FishType*> chosen;
        for (int i = 0; i < 200; ++i) chosen.push_back(spawner->GetProductType());
        return chosen;
    };
    EXPECT_EQ(sequence(), sequence());
}

TEST_F(CustomerSpawnerTest, NothingIsMadeWhileNoStandPointIsFreeOrNothingCanBeOrdered) {
    Shelf* shelf = MakeShelf(fried.get(), {0, 0, 5});
    // The limit of 5 is above the shelf's two stand points, so the points are what stops the
    // spawning. 1.2 seconds cover two intervals of 0.5.
    CustomerSpawner* spawner = MakeSpawner(KindList({fried.get()}), {Ref<Shelf>(shelf)}, 5, 0.5f);
    StepSeconds(1.2f);
    ASSERT_EQ(spawner->CurrentCount(), 2) << "one per free stand point";
    ASSERT_EQ(MadeCounter::made, 2);
    StepSeconds(2.0f);
    EXPECT_EQ(MadeCounter::made, 2) << "no customer made and discarded while both points are taken";
    EXPECT_EQ(spawner->CurrentCount(), 2);

    auto zero = MakeKind("Zero", 0);
    Shelf* zeroShelf = MakeShelf(zero.get(), {-6, 0, 5});
    MakeSpawner(KindList({zero.get()}), {Ref<Shelf>(zeroShelf)}, 5, 0.1f);
    StepSeconds(1.0f);
    EXPECT_EQ(MadeCounter::made, 2) << "no spawn without a positive weight";
}

// A scene built again in the same world (a reload keeps the assets) starts from the authored flags.
TEST_F(CustomerSpawnerTest, ASpawnerBuiltAgainStartsWithTheAuthoredUnlockFlags) {
    auto kind = MakeKind("Kind", 10, false);
    CustomerSpawner* first = MakeSpawner(KindList({kind.get()}), {});
    kind->SetIsUnlocked(true);  // as an active station does
    // Destroyed at once, so the first spawner is gone before the second is built; the kind itself
    // lives on with its changed flag.
    DestroyImmediate(first->gameObject());
    MakeSpawner(KindList({kind.get()}), {});
    EXPECT_FALSE(kind->IsUnlocked());
}

TEST_F(CustomerSpawnerTest, ACustomerFreesItsSlotWhenItDiesAtTheExit) {
    Shelf* shelf = MakeShelf(fried.get(), {0, 0, 5});
    // With a limit of 1 the shelf's second stand point stays free, so only the limit can hold back
    // the next customer.
    CustomerSpawner* spawner = MakeSpawner(KindList({fried.get()}), {Ref<Shelf>(shelf)}, 1, 0.5f);
    StepSeconds(0.6f);
    ASSERT_EQ(spawner->CurrentCount(), 1);
    auto* customer = dynamic_cast<Customer*>(shelf->CustomerStandPoints()[0]->Customer());
    ASSERT_NE(customer, nullptr);
    EXPECT_EQ(customer->TypeWant(), fried.get());
    StepSeconds(1.0f);
    EXPECT_EQ(MadeCounter::made, 1) << "the slot is taken";
    // The Ref turns false once its object has died, which the raw pointer could not tell.
    const Ref<Customer> first(customer);
    customer->LeaveBar();
    ASSERT_TRUE(StepUntil([&] { return MadeCounter::made == 2; }, 10.0f)) << "the next one once it is gone";
    Step();
    EXPECT_FALSE(first) << "it died at the exit";
}

}  // namespace
}  // namespace seaside
