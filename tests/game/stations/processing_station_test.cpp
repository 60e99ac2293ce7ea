/*
 * Fish are followed through a processing station: a receiver takes accepted kinds from a carrier
 * onto an input stack, the station works on them one at a time at its trade point, and a giver
 * hands the products from an output stack to carriers. Carriers are announced by calling
 * StaffEntered and StaffExited directly, and simulated time does the rest. The stacks hold the
 * state that the receiver, the station and the giver share, so most checks read what lies on them.
 * A station is wired while its object is inactive and starts to work once that is activated.
 */
#include <gtest/gtest.h>

#include "game/stations/canned_fish_maker.h"
#include "game/stations/cooking_place.h"
#include "stations_test_world.h"

namespace seaside {
namespace {

using test::Kinds;
using test::StationsWorldTest;

// A cooking place that accepts raw then other fish: input and output stacks, a trade point,
// delay 0.1 s, 0.3 s of cooking, short flights.
class CookingPlaceTest : public StationsWorldTest {
protected:
    void SetUp() override {
        StationsWorldTest::SetUp();
        GameObject* object = GameObject::Create("CookingPlace");
        object->SetActive(false);
        station = object->AddComponent<CookingPlace>();
        receiver = GameObject::Create("Receiver", &object->GetTransform())->AddComponent<CookingPlace_Receiver>();
        giver = GameObject::Create("Giver", &object->GetTransform())->AddComponent<CookingPlace_Giver>();
        input = MakeMulti("Input", {0, 0, -1});
        output = MakeMulti("Output", {0, 0, 1});
        // The stacks hang under the station's object, so switching it off and on, as one test
        // does, takes them along.
        input->GetTransform().SetParent(&object->GetTransform());
        output->GetTransform().SetParent(&object->GetTransform());
        Transform& point = GameObject::Create("TradePoint", &object->GetTransform())->GetTransform();
        receiver->SetStack(input);
        receiver->SetStation(station);
        receiver->SetReceiveInterval(0.2f);
        giver->SetStack(output);
        giver->SetStation(station);
        giver->SetGiveInterval(0.2f);
        station->SetSides(receiver, giver);
        station->SetFriedFishType(fried.get());
        // The order counts: the receiver asks a carrier for the first kind before the second.
        station->SetReceiveTypes(Kinds({raw.get(), other.get()}));
        station->SetTradePoint(&point);
        station->SetTimings(0.1f, 0.3f);
        station->SetCapacities(10, 10);
        station->Settings().duration = kFlight;
        station->Settings().rotationDuration = kFlight;
        object->SetActive(true);
    }

    CookingPlace* station = nullptr;
    CookingPlace_Receiver* receiver = nullptr;
    CookingPlace_Giver* giver = nullptr;
    FishStack_Multi* input = nullptr;
    FishStack_Multi* output = nullptr;
};

TEST_F(CookingPlaceTest, TheReceiverTakesAcceptedKindsInTheStationsOrderFromCarriersThatMayHandIn) {
    // The second case is the telling one. The raw fish lies under the other kind, yet it arrives
    // first, because the station's order decides and not the carrier's stack.
    const struct {
        const char* name;
        std::vector<FishType*> carried;  // bottom first
        bool mayHandIn;
        std::vector<FishType*> taken;  // in order of arrival
    } cases[] = {
        {"only the second kind", {other.get()}, true, {other.get()}},
        {"first kind first, wherever it lies", {raw.get(), other.get()}, true, {raw.get(), other.get()}},
        {"kinds the station does not take", {fried.get(), canned.get()}, true, {}},
        {"a carrier that may not hand in here", {raw.get()}, false, {}},
    };
    station->SetEnabled(false);  // only the hand-in is watched
    for (const auto& c : cases) {
        Staff* staff = MakeStaff("Carrier");
        // This carrier may hand in only for canned fish, and this station makes fried, so its raw
        // fish must stay with it even though the kind is accepted.
        if (!c.mayHandIn) staff->SetCanGiveFor(Kinds({canned.get()}));
        for (FishType* kind : c.carried) staff->Stack()->ReceiveObject(Product(kind));
        StepSeconds(0.2f);
        receiver->StaffEntered(&staff->GetGameObject());
        std::vector<FishType*> taken;
        // The list is recorded as each fish sets off, which keeps the order. The handler refers to
        // a local of this round, so it is unsubscribed below before that local goes away.
        input->OnObjectReceiveBegin.Subscribe(SubscriptionKey::Of(this), [&taken](FishObject* obj) { taken.push_back(obj->Type()); });
        StepSeconds(1.0f);
        input->OnObjectReceiveBegin.Unsubscribe(SubscriptionKey::Of(this));
        EXPECT_EQ(taken, c.taken) << c.name;
        // The carrier leaves and the input is emptied, so the next case starts with nothing left
        // over.
        receiver->StaffExited(&staff->GetGameObject());
        while (input->HasObject()) input->GetObject()->ReturnToPool();
    }
}

TEST_F(CookingPlaceTest, HandedInFishAreCookedOneByOneAndHandedToACarrierAtTheGiver) {
    Staff* cook = MakeStaff("Cook");
    Load(*cook, {raw.get(), raw.get()});
    receiver->StaffEntered(&cook->GetGameObject());
    StepSeconds(0.5f);
    EXPECT_EQ(cook->Stack()->ObjectCount(), 0);
    // Fried fish is unlocked by now, soon after the hand-in and before any product is handed to a
    // carrier.
    EXPECT_TRUE(fried->IsUnlocked());
    receiver->StaffExited(&cook->GetGameObject());

    // Two fish need 2 * (0.1 + 0.3) = 0.8 s and their flights, so two seconds finish both.
    StepSeconds(2.0f);
    EXPECT_EQ(input->ObjectCount(), 0);
    EXPECT_EQ(KindsOn(*output), (std::vector<FishType*>{fried.get(), fried.get()}));
    EXPECT_FALSE(station->IsTrading());
    EXPECT_EQ(statistics.ProductsMade("CookingPlace"), 2);

    // The same carrier, empty by now, comes back at the giver, so whatever it holds afterwards
    // came from the output.
    giver->StaffEntered(&cook->GetGameObject());
    StepSeconds(0.5f);
    EXPECT_EQ(KindsOn(*cook->Stack()), (std::vector<FishType*>{fried.get(), fried.get()}));
}

TEST_F(CookingPlaceTest, AFullOutputPausesCookingUntilAProductIsTaken) {
    // Room for a single product: the first fish fills the output, and the other two must wait on
    // the input however long the test runs.
    station->SetCapacities(10, 1);
    Staff* cook = MakeStaff("Cook");
    Load(*cook, {raw.get(), raw.get(), raw.get()});
    receiver->StaffEntered(&cook->GetGameObject());
    StepSeconds(3.0f);
    EXPECT_EQ(output->ObjectCount(), 1);
    EXPECT_EQ(input->ObjectCount(), 2);

    // Returning the product to its pool also takes it off the stack. That frees the place, and
    // just one more fish is cooked before the output is full again.
    output->GetObject()->ReturnToPool();
    StepSeconds(1.0f);
    EXPECT_EQ(output->ObjectCount(), 1);
    EXPECT_EQ(input->ObjectCount(), 1);
}

TEST_F(CookingPlaceTest, AStationDisabledWhileCookingPutsTheFishBackAndCooksAgainOnceEnabled) {
    Staff* cook = MakeStaff("Cook");
    Load(*cook, {raw.get()});
    receiver->StaffEntered(&cook->GetGameObject());
    StepSeconds(0.5f);  // handed in, delay over, on its way or at the trade point
    ASSERT_TRUE(station->IsTrading());

    // Checked without a step: deactivating must end the trade and put the fish back, still raw, at
    // once. Otherwise it would be lost between the two stacks.
    station->GetGameObject().SetActive(false);
    EXPECT_FALSE(station->IsTrading());
    EXPECT_EQ(KindsOn(*input), (std::vector<FishType*>{raw.get()}));

    // No carrier hands anything in this time, so the product can only come from the fish that was
    // put back.
    station->GetGameObject().SetActive(true);
    StepSeconds(1.5f);
    EXPECT_EQ(KindsOn(*output), (std::vector<FishType*>{fried.get()}));
    EXPECT_EQ(input->ObjectCount(), 0);
}

TEST_F(CookingPlaceTest, TheGiverSkipsFullCarriersAndThoseThatMayNotPickAndServesTheNextBest) {
    for (int i = 0; i < 3; ++i) output->ReceiveObject(Product(fried.get()));
    // The last arguments, 9, 8 and 1, put the two carriers that cannot be served ahead of the
    // helper. The first has room for one fish and already holds it; the second picks only canned
    // fish.
    Staff* full = MakeStaff("Full", 1, 9);
    Load(*full, {raw.get()});
    Staff* picky = MakeStaff("Picky", 5, 8);
    picky->SetCanPickTypes(Kinds({canned.get()}));
    Staff* helper = MakeStaff("Helper", 5, 1);
    for (Staff* s : {full, picky, helper}) giver->StaffEntered(&s->GetGameObject());
    StepSeconds(0.5f);
    EXPECT_EQ(KindsOn(*full->Stack()), (std::vector<FishType*>{raw.get()}));
    EXPECT_EQ(picky->Stack()->ObjectCount(), 0);
    // At one fish every 0.2 s, half a second is sure to give two; whether the third has arrived
    // depends on timing, so it is left open.
    EXPECT_GE(helper->Stack()->ObjectCount(), 2);
}

// The canned fish maker: the fish vanishes into the machine while it works.
class CannedFishMakerTest : public StationsWorldTest {};

TEST_F(CannedFishMakerTest, TheFishIsHiddenWhileTheMachineWorksAndComesOutAsACan) {
    GameObject* object = GameObject::Create("CanningMachine");
    object->SetActive(false);
    // Station, receiver and giver share one object here, and its own transform serves as the trade
    // point.
    auto* station = object->AddComponent<CannedFishMaker>();
    auto* receiver = object->AddComponent<CannedFishMaker_Receiver>();
    auto* giver = object->AddComponent<CannedFishMaker_Giver>();
    FishStack_Multi* input = MakeMulti("Input");
    FishStack_Multi* output = MakeMulti("Output");
    receiver->SetStack(input);
    receiver->SetStation(station);
    giver->SetStack(output);
    giver->SetStation(station);
    station->SetSides(receiver, giver);
    station->SetGiveType(canned.get());
    station->SetReceiveTypes(Kinds({raw.get()}));
    station->SetTradePoint(&object->GetTransform());
    // No delay and one second of work, so the check at 0.5 s falls while the machine is running
    // and the one at 1.5 s after it has finished.
    station->SetTimings(0.0f, 1.0f);
    station->Settings().duration = kFlight;
    station->Settings().rotationDuration = kFlight;
    object->SetActive(true);

    FishObject* fish = Product(raw.get());
    // Put straight on the input stack: the station works on what lies there, whoever brought it.
    input->ReceiveObject(fish);
    StepSeconds(0.5f);
    EXPECT_FALSE(fish->GetGameObject().ActiveSelf());
    StepSeconds(1.0f);
    EXPECT_TRUE(fish->GetGameObject().ActiveSelf());
    EXPECT_EQ(fish->Type(), canned.get());
    // The very same object comes out: the fish is given a new type and shown again, not swapped
    // for another from the pool.
    EXPECT_EQ(output->ObjectAt(0), fish);
    EXPECT_EQ(statistics.ProductsMade("CanningMachine"), 1);
}

}  // namespace
}  // namespace seaside
