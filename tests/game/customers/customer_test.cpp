/*
 * Covers a customer's order and its search for a stand point, the size of an order, and the saved
 * count of customers served. The customer tests call the steps by hand in the order they need:
 * Order first, because SetShelf picks by the wanted kind, then the stand point. The counter tests
 * run the game twice over one save file, with Relaunch between two calls of Launch.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "customers_test_world.h"
#include "engine/math/random.h"
#include "game/customers/served_customer_counter.h"
#include "game/persistence/save_manager.h"
#include "game/persistence/save_test_world.h"

namespace seaside {
namespace {

using test::CustomersWorldTest;

class CustomerTest : public CustomersWorldTest {
protected:
    // The template is inactive and so is its copy, which has to be switched on before use.
    Customer* MakeCustomer() {
        GameObject* made = Instantiate(*customerTemplate, Vector3{0, 0, -5}, Quat::Identity);
        made->SetActive(true);
        return made->GetComponent<Customer>();
    }
};

TEST_F(CustomerTest, AnOrderSetsTheWantedKindWithNoBubbleListening) {
    Customer* customer = MakeCustomer();
    FishType* announced = nullptr;
    customer->OnOrder.Subscribe(SubscriptionKey::Of(&announced), [&](FishType* type) { announced = type; });
    customer->Order(fried.get());
    EXPECT_EQ(customer->TypeWant(), fried.get());
    EXPECT_EQ(announced, fried.get());
}

// The shelf of another kind and the inactive one come first in the list, so taking simply the
// first entry would fail. GoToStandPoint reserves the point it finds; SetStandPoint only finds it,
// which is why the second customer gets point 1 and leaves it unreserved.
TEST_F(CustomerTest, ItTakesTheFirstFreeStandPointOfTheActiveShelfOfItsKind) {
    Shelf* other = MakeShelf(canned.get(), {-4, 0, 5});
    Shelf* hidden = MakeShelf(fried.get(), {4, 0, 5});
    hidden->GetGameObject().SetActive(false);
    Shelf* shelf = MakeShelf(fried.get(), {0, 0, 5});
    Customer* first = MakeCustomer();
    first->Order(fried.get());
    first->SetShelf({Ref<Shelf>(other), Ref<Shelf>(hidden), Ref<Shelf>(shelf)});
    ASSERT_EQ(first->GetShelf(), shelf);
    first->GoToStandPoint();
    EXPECT_EQ(first->GetStandPoint(), shelf->CustomerStandPoints()[0].Get());
    Customer* second = MakeCustomer();
    second->Order(fried.get());
    second->SetShelf({Ref<Shelf>(shelf)});
    second->SetStandPoint();
    EXPECT_EQ(second->GetStandPoint(), shelf->CustomerStandPoints()[1].Get()) << "the first one is reserved";
    EXPECT_FALSE(shelf->CustomerStandPoints()[1]->HasCustomerStanding()) << "finding reserves nothing";
}

TEST_F(CustomerTest, FirstQuestsOrderOneProductLaterOnesUpToTheLargestOrder) {
    auto* orders = MakeCustomer()->GetGameObject().GetComponent<OrderController>();
    ASSERT_EQ(orders->MaxProduct(), 3);
    Random::InitState(3);
    // Comparing whole sets checks both ends of the range and that each quantity in between turns
    // up; 200 draws from a fixed seed are plenty for three values.
    std::set<int> early, later;
    for (int i = 0; i < 200; ++i) {
        early.insert(orders->ChooseQuantity(1));
        later.insert(orders->ChooseQuantity(2));
    }
    EXPECT_EQ(early, (std::set<int>{1}));
    EXPECT_EQ(later, (std::set<int>{1, 2, 3}));
}

class ServedCustomerCounterTest : public test::SaveWorldTest {
protected:
    // A fresh world reading the save file, with a counter that unlocks nothing known.
    ServedCustomerCounter* Launch() {
        // Persistence has to exist before the counter is created, so that the counter can pick up
        // the saved count.
        test::SaveWorldTest::CreatePersistence();
        Step();
        SceneManager::CreateScene("shop");
        auto* counter = GameObject::Create("Counter")->AddComponent<ServedCustomerCounter>();
        counter->SetUnlock("reward", 100);
        // Each launch replaces this pointer, so after a relaunch the tests raise OnLeave on the
        // new customer.
        customer = GameObject::Create("Customer")->AddComponent<Customer>();
        Step();  // the customer registers itself at its first frame
        counter->RegisterCustomer(customer);  // again: still counted once
        return counter;
    }
    Customer* customer = nullptr;
};

TEST_F(ServedCustomerCounterTest, ListenersSeeThePreviousCountAndTheCountSurvivesARestart) {
    ServedCustomerCounter* counter = Launch();
    std::vector<int> seen;
    // The event is raised before the count goes up: the first leave shows 0 and makes it 1, the
    // second shows 1 and makes it 2. A customer registered twice would have ended at 4.
    counter->OnValueChange.Subscribe(SubscriptionKey::Of(&seen), [&] { seen.push_back(counter->ServedCustomerCount()); });
    customer->OnLeave.Raise();
    customer->OnLeave.Raise();
    EXPECT_EQ(seen, (std::vector<int>{0, 1}));
    EXPECT_EQ(counter->ServedCustomerCount(), 2);
    EXPECT_TRUE(SaveManager::IsDirty());

    // Writes the count to the file before the relaunch, which starts from what was saved.
    SaveManager::ForceSave();
    Relaunch();
    EXPECT_EQ(Launch()->ServedCustomerCount(), 2) << "counting goes on where the last run stopped";
}

// A saved count at the largest number stays there: counting on neither wraps it to a negative
// count nor saves one.
TEST_F(ServedCustomerCounterTest, ACountAtItsLimitStaysThere) {
    // This first launch only sets up persistence, so that the limit can be stored and saved for
    // the next one to load.
    Launch();
    SaveManager::Upload(ServedCustomerCounter::CountSaveKey, std::numeric_limits<int>::max());
    SaveManager::ForceSave();
    Relaunch();
    ServedCustomerCounter* counter = Launch();
    ASSERT_EQ(counter->ServedCustomerCount(), std::numeric_limits<int>::max());
    customer->OnLeave.Raise();
    EXPECT_EQ(counter->ServedCustomerCount(), std::numeric_limits<int>::max());
    // Starts at 0 so that the comparison can pass only with a value really read back. One more
    // than the largest int would be signed overflow, which C++ leaves undefined.
    int saved = 0;
    ASSERT_TRUE(SaveManager::TryDownload(ServedCustomerCounter::CountSaveKey, saved));
    EXPECT_EQ(saved, std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace seaside
