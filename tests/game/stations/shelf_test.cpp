/*
 * Exercises a shelf from both sides: carriers put products on it, customers take them off, and
 * stand points hold customers in front of it. The fixture builds one shelf for fried fish over a
 * multi-column display stack. A test then fills stacks, reports arrivals with StaffEntered or
 * CustomerEntered, and advances frames. Results are read from the stacks themselves, so a product
 * that moves shows up as one count falling and another rising. Arrivals have to be reported before
 * frames are stepped, since the transfers happen during the frames.
 */
#include <gtest/gtest.h>

#include "engine/math/random.h"
#include "game/stations/shelf.h"
#include "game/stations/stand_point.h"
#include "stations_test_world.h"

namespace seaside {
namespace {

using test::StationsWorldTest;

// What a shelf and a stand point ask of a customer, and nothing more.
class CustomerDouble : public Component, public IShelfCustomer {
public:
    FishType* TypeWant() const override { return want; }
    // A double without a stack counts as carrying nothing, so it can be asked before its hands are
    // attached.
    int CurrentProducts() const override { return stack ? stack->ObjectCount() : 0; }
    int WantedProductsAmount() const override { return wanted; }
    FishStack* Stack() const override { return stack; }
    // Returned by reference, so a listener added through the interface sits on the same event the
    // tests raise and inspect.
    Event<>& CashoutEvent() override { return OnCashout; }

    FishType* want = nullptr;
    int wanted = 1;
    FishStack* stack = nullptr;
    Event<> OnCashout;
};

class ShelfTest : public StationsWorldTest {
protected:
    void SetUp() override {
        // Has to come first: the base creates the fish kinds, and fried is still null until it has
        // run.
        StationsWorldTest::SetUp();
        GameObject* object = GameObject::Create("ShelfFriedFish");
        // Kept inactive until the stack, type, capacity and timings are set, so the shelf first
        // becomes active fully configured.
        object->SetActive(false);
        display = MakeMulti("Display");
        display->GetTransform().SetParent(&object->GetTransform());
        shelf = object->AddComponent<Shelf>();
        shelf->SetStack(display);
        shelf->SetType(fried.get());
        // The display stack itself has room for 100 by MakeMulti's default, so this 4 is the limit
        // that makes a shelf full after Stock(4).
        shelf->SetCapacity(4);
        shelf->SetTimings(0.1f, 0.1f, 0.2f);
        object->SetActive(true);
    }
    CustomerDouble* MakeCustomer(FishType* want, int wanted) {
        GameObject* object = GameObject::Create("Customer");
        auto* hands = GameObject::Create("Hands", &object->GetTransform())->AddComponent<FishStack>();
        ShortFlights(*hands);
        auto* customer = object->AddComponent<CustomerDouble>();
        customer->want = want;
        customer->wanted = wanted;
        customer->stack = hands;
        return customer;
    }
    // Puts products straight onto the display stack, bypassing the shelf, and runs no frame, so
    // they may still be in flight on return.
    void Stock(int count) {
        for (int i = 0; i < count; ++i) display->ReceiveObject(Product(fried.get()));
    }

    FishStack_Multi* display = nullptr;
    Shelf* shelf = nullptr;
};

TEST_F(ShelfTest, ACarrierStocksOnlyTheShelfsKindTopmostFirstOneProductPerInterval) {
    Staff* staff = MakeStaff("Player", 10);
    Load(*staff, {fried.get(), raw.get(), fried.get(), canned.get()});
    // Indices count from the bottom: fried 0, raw 1, fried 2, canned 3. The pointer is taken now
    // because the product leaves this stack; the canned one above it has to be passed over.
    FishObject* topFried = staff->Stack()->ObjectAt(2);
    shelf->StaffEntered(&staff->GetGameObject());
    Step();
    EXPECT_EQ(display->ObjectAt(0), topFried);
    EXPECT_FLOAT_EQ(topFried->GetTransform().LocalScale().x, Shelf::kDisplayScale);
    Step();  // the interval restarts after each product: no second one in the next frame
    EXPECT_EQ(display->ObjectCount(), 1);
    StepSeconds(0.5f);
    EXPECT_EQ(KindsOn(*display), (std::vector<FishType*>{fried.get(), fried.get()}));
    EXPECT_EQ(KindsOn(*staff->Stack()), (std::vector<FishType*>{raw.get(), canned.get()}));
    EXPECT_EQ(statistics.ItemsShelved(), 2);
}

TEST_F(ShelfTest, AFullShelfLeavesCarriersTheirProducts) {
    Stock(4);
    Staff* staff = MakeStaff("Player");
    Load(*staff, {fried.get()});
    shelf->StaffEntered(&staff->GetGameObject());
    StepSeconds(0.5f);
    EXPECT_EQ(display->ObjectCount(), 4);
    EXPECT_EQ(staff->Stack()->ObjectCount(), 1);
}

TEST_F(ShelfTest, CustomersAreServedAfterTheDelayOneProductPerIntervalUpToWhatTheyWant) {
    Stock(4);
    CustomerDouble* customer = MakeCustomer(fried.get(), 2);
    shelf->CustomerEntered(&customer->GetGameObject());
    shelf->CustomerEntered(&customer->GetGameObject());  // reported twice, listed once
    Step();
    EXPECT_EQ(customer->stack->ObjectCount(), 0);  // the delay after the last arrival has not passed
    StepSeconds(0.25f);
    EXPECT_EQ(customer->stack->ObjectCount(), 1);
    EXPECT_FLOAT_EQ(customer->stack->ObjectAt(0)->GetTransform().LocalScale().x, 1.0f);
    Step();
    EXPECT_EQ(customer->stack->ObjectCount(), 1);  // the interval restarted
    // Long enough for more than one further product, so stopping at 2 shows the wanted amount at
    // work; 4 stocked less 2 taken leaves 2.
    StepSeconds(1.0f);
    EXPECT_EQ(customer->stack->ObjectCount(), 2);
    EXPECT_EQ(display->ObjectCount(), 2);
}

TEST_F(ShelfTest, ADrawnCustomerWhoWantsAnotherKindMeansNobodyIsServedThatFrame) {
    // With the last two timings at zero, waiting does not explain a frame in which nobody is
    // served.
    shelf->SetTimings(0.1f, 0.0f, 0.0f);
    Stock(4);
    CustomerDouble* wantsFried = MakeCustomer(fried.get(), 4);
    CustomerDouble* wantsCans = MakeCustomer(canned.get(), 4);
    shelf->CustomerEntered(&wantsFried->GetGameObject());
    shelf->CustomerEntered(&wantsCans->GetGameObject());
    // A fixed seed makes the draws repeat from run to run; the idle-frame check below depends on
    // their order.
    Random::InitState(7);
    int idleFrames = 0;
    // Stops at four products because a satisfied customer gains nothing more, and later frames
    // would count as idle whoever was drawn.
    for (int frame = 0; frame < 8 && wantsFried->stack->ObjectCount() < 4; ++frame) {
        const int before = wantsFried->stack->ObjectCount();
        Step();
        EXPECT_LE(wantsFried->stack->ObjectCount() - before, 1);
        idleFrames += wantsFried->stack->ObjectCount() == before ? 1 : 0;
    }
    EXPECT_EQ(wantsCans->stack->ObjectCount(), 0);
    EXPECT_GT(wantsFried->stack->ObjectCount(), 0);
    EXPECT_GT(idleFrames, 0);  // frames that drew the other customer served nobody
}

TEST_F(ShelfTest, ACustomerGoneWhileListedIsNeverAskedWhatItWants) {
    Stock(2);
    CustomerDouble* customer = MakeCustomer(fried.get(), 2);
    shelf->CustomerEntered(&customer->GetGameObject());
    // Destroyed before the first frame and without any further call to the shelf; the customer
    // pointer must not be used after this.
    Destroy(&customer->GetGameObject());
    StepSeconds(1.0f);
    EXPECT_EQ(display->ObjectCount(), 2);
}

TEST_F(ShelfTest, StandPointsAreTakenUntilTheCustomerCashesOut) {
    EXPECT_TRUE(shelf->FullOnStand());  // no stand points at all
    auto* first = GameObject::Create("Stand1")->AddComponent<StandPoint>();
    auto* second = GameObject::Create("Stand2")->AddComponent<StandPoint>();
    shelf->SetStandPoints({first, second});
    CustomerDouble* a = MakeCustomer(fried.get(), 1);
    CustomerDouble* b = MakeCustomer(fried.get(), 1);
    first->SetCustomer(a);
    EXPECT_FALSE(shelf->FullOnStand());
    second->SetCustomer(b);
    EXPECT_TRUE(shelf->FullOnStand());
    // The point is freed inside Raise, with no frame between, and its listener is gone from the
    // event afterwards.
    a->OnCashout.Raise();
    EXPECT_FALSE(first->HasCustomerStanding());
    EXPECT_TRUE(a->OnCashout.Empty());
    // The other way to free a point: this customer never cashes out, and a frame is run before the
    // point is checked.
    Destroy(&b->GetGameObject());
    Step();
    EXPECT_FALSE(second->HasCustomerStanding());
}

}  // namespace
}  // namespace seaside
