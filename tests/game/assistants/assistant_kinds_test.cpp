// The four assistant kinds that work between one source and one destination, run through the same
// cases: the round trip, a full destination, a destination switched off, a source switched off.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "assistants_test_world.h"
#include "game/assistants/assistant_canned_fish_giver_behaviour.h"
#include "game/assistants/assistant_canned_fish_storer_behaviour.h"
#include "game/assistants/assistant_fried_fish_giver_behaviour.h"
#include "game/assistants/assistant_raw_fish_giver_behaviour.h"

namespace seaside {
namespace {

// Runs one set of test bodies against several assistants by hiding their differences behind the
// fixture. For the kind under test, SetUp builds the places, wires the assistant and records
// source, destination and carried product in shared fields, then wakes it. The bodies move
// products by hand, step frames and compare the point the assistant was sent to with those fields.
// They branch on the kind only through FetchesLoads, and a derived fixture narrows the run to
// kinds whose source can be switched off.
enum class Kind { RawFishGiver, CannedFishStorer, FriedFishGiver, CannedFishGiver };

// These strings serve twice: as the key looked up in the delivery statistics and as the test name
// suffix, where GoogleTest accepts only letters, digits and underscores.
const char* NameOf(Kind kind) {
    switch (kind) {
        case Kind::RawFishGiver: return "RawFishGiver";
        case Kind::CannedFishStorer: return "CannedFishStorer";
        case Kind::FriedFishGiver: return "FriedFishGiver";
        case Kind::CannedFishGiver: return "CannedFishGiver";
    }
    // Reached only by a value outside the enumerators, since each case above returns.
    return "?";
}

class AssistantKindTest : public test::AssistantsWorldTest, public ::testing::WithParamInterface<Kind> {
protected:
    // Passed on as the station's input capacity or the shelf's capacity, so filling the
    // destination with exactly this many products makes it full.
    static constexpr int kRoom = 2;  // what the destination takes
    // Only the spot where the assistant is created. No default position is set on it, so the place
    // it stands on in its first frame becomes the home it returns to.
    const Vector3 home{-4, 0, -4};

    // The assistant stays inactive while it is wired, and Wake comes last because it runs the
    // first frame, which must already find source and destination set.
    void SetUp() override {
        AssistantsWorldTest::SetUp();
        switch (GetParam()) {
            case Kind::RawFishGiver: {
                auto* a = MakeAssistant<AssistantRawFishGiverBehaviour>("RawFishGiver", home);
                CoastFed(*a, *MakeStation<CookingPlace, CookingPlace_Receiver, CookingPlace_Giver>(
                                 "CookingPlace", fried.get(), {8, 0, 0}, kRoom)
                                 ->Receiver());
                // CoastFed has to run first, as it fills in receiver. The downcast is valid
                // because MakeStation was told to create this very receiver type.
                a->SetDestination(static_cast<CookingPlace_Receiver*>(receiver));
                break;
            }
            case Kind::CannedFishStorer: {
                auto* a = MakeAssistant<AssistantCannedFishStorerBehaviour>("CannedFishStorer", home);
                CoastFed(*a, *MakeStation<CannedFishMaker, CannedFishMaker_Receiver, CannedFishMaker_Giver>(
                                 "CanningMachine", canned.get(), {8, 0, 0}, kRoom)
                                 ->Receiver());
                a->SetDestination(static_cast<CannedFishMaker_Receiver*>(receiver));
                break;
            }
            case Kind::FriedFishGiver: {
                auto* a = MakeAssistant<AssistantFriedFishGiverBehaviour>("FriedFishGiver", home);
                // Here the station is the source, so its input keeps the default capacity; kRoom
                // goes to the shelf built in StationToShelf.
                auto* station = MakeStation<CookingPlace, CookingPlace_Receiver, CookingPlace_Giver>(
                    "CookingPlace", fried.get(), {8, 0, 0});
                a->SetSource(static_cast<CookingPlace_Giver*>(station->Giver()));
                StationToShelf(*a, *station->Giver(), fried.get());
                break;
            }
            case Kind::CannedFishGiver: {
                auto* a = MakeAssistant<AssistantCannedFishGiverBehaviour>("CannedFishGiver", home);
                auto* station = MakeStation<CannedFishMaker, CannedFishMaker_Receiver, CannedFishMaker_Giver>(
                    "CanningMachine", canned.get(), {8, 0, 0});
                a->SetSource(static_cast<CannedFishMaker_Giver*>(station->Giver()));
                StationToShelf(*a, *station->Giver(), canned.get());
                break;
            }
        }
        Wake(*assistant);
    }

    // Covers the kinds that carry from the coast to a station's input. It leaves sourceObject null
    // and passes no passive-income spot, so the coast is the one place to fetch from. The caller
    // still has to set the destination, whose type differs from kind to kind.
    template <class B>
    void CoastFed(B& a, StationReceiver& input) {
        CoastFishPicker* coast = MakeCoast({0, 0, 10});
        a.SetSources(coast, nullptr);
        assistant = &a;
        carried = raw.get();
        source = coast->Stack();
        sourcePoint = coast->AssistantPoint();
        receiver = &input;
        destination = input.Stack();
        destinationPoint = input.AssistantPoint();
        destinationObject = &input.GetGameObject();
    }
    // The mirror case: from a station's output to a shelf that takes the same kind of fish. The
    // caller sets the source itself, because its type differs by station, and receiver stays null.
    template <class B>
    void StationToShelf(B& a, StationGiver& output, FishType* kind) {
        Shelf* shelf = MakeShelf("Shelf", kind, {-8, 0, 6}, kRoom);
        a.SetShelf(shelf);
        assistant = &a;
        carried = kind;
        source = output.Stack();
        sourcePoint = output.AssistantPoint();
        sourceObject = &output.GetGameObject();
        destination = shelf->Stack();
        destinationPoint = shelf->AssistantPoint();
        destinationObject = &shelf->GetGameObject();
    }
    Staff& Hands() const { return *assistant->GetStaff(); }
    // The coast-fed feeders fetch a load: they stay while the source has more for them.
    bool FetchesLoads() const { return GetParam() == Kind::RawFishGiver || GetParam() == Kind::CannedFishStorer; }

    AssistantBehaviour* assistant = nullptr;
    FishType* carried = nullptr;
    FishStack_Multi* source = nullptr;
    Transform* sourcePoint = nullptr;
    GameObject* sourceObject = nullptr;  // none for the coast
    StationReceiver* receiver = nullptr;
    FishStack_Multi* destination = nullptr;
    Transform* destinationPoint = nullptr;
    GameObject* destinationObject = nullptr;
};

// Walks through two deliveries, of one product and then of two, checking after each change of
// stock where the assistant is sent next.
TEST_P(AssistantKindTest, FetchesOneProductDeliversItAndGoesBackWhileTheSourceHasMore) {
    EXPECT_TRUE(SentTo(*assistant, home)) << "waits where it stood at its first frame";
    Step(3);
    EXPECT_TRUE(SentTo(*assistant, home)) << "nothing to fetch yet";

    Fill(*source, carried, 3);
    Step();
    EXPECT_TRUE(SentTo(*assistant, sourcePoint));
    // The product is put straight into the hands, so the source still holds its three and a
    // load-fetching kind has a reason to stay.
    Load(Hands(), {carried});
    if (FetchesLoads()) {
        EXPECT_TRUE(SentTo(*assistant, sourcePoint)) << "a load: the source has more";
        // With nothing left to wait for, the load counts as complete and the assistant sets off
        // with its single product.
        Empty(*source);
        Step();
    }
    EXPECT_TRUE(SentTo(*assistant, destinationPoint)) << "one product is enough, though the source has more";

    // The source was emptied above for these kinds; without a refill they would go home instead of
    // back for more.
    if (FetchesLoads()) Fill(*source, carried, 3);
    TakeEverything(Hands());
    Step();
    EXPECT_TRUE(SentTo(*assistant, sourcePoint)) << "back for more";
    EXPECT_EQ(assistant->Deliveries(), 1);

    // Emptied before the hands are filled, so that load-fetching kinds do not stay for more and no
    // kind has anything to come back for.
    Empty(*source);
    Load(Hands(), {carried, carried});
    TakeEverything(Hands());
    Step();
    EXPECT_TRUE(SentTo(*assistant, home)) << "the source is empty: home";
    // Products are counted, not trips: 1 from the first delivery plus 2 from the second makes 3.
    EXPECT_EQ(assistant->Deliveries(), 3);
    EXPECT_EQ(statistics.Deliveries(NameOf(GetParam())), 3);
    EXPECT_THAT(statistics.SummaryLines(),
                ::testing::Contains(std::string("assistant deliveries: ") + NameOf(GetParam()) + " 3"));
}

// The destination is filled to kRoom before the assistant has anything to carry, so it finds no
// room from the start.
TEST_P(AssistantKindTest, HoldingProductsForAFullDestinationItWaitsAtHomeUntilThereIsRoom) {
    Fill(*destination, carried, kRoom);
    Fill(*source, carried, 2);
    Step();
    if (FetchesLoads()) Empty(*source);  // its load is all the source had
    Load(Hands(), {carried});
    EXPECT_TRUE(SentTo(*assistant, home)) << "nowhere to put it";
    // Thirty frames show that waiting is stable: it neither sets off nor loses the product it
    // holds.
    Step(30);
    EXPECT_TRUE(SentTo(*assistant, home));
    EXPECT_EQ(Hands().Stack()->ObjectCount(), 1);

    // Going from 2 of 2 to 1 of 2 frees a single place, which is enough to send it off.
    destination->GetObject();  // a customer takes one, or the station starts on one
    Step();
    EXPECT_TRUE(SentTo(*assistant, destinationPoint));
}

TEST_P(AssistantKindTest, ADestinationSwitchedOffHasNoRoom) {
    // The destination is empty, with room for 2, so only its being inactive can keep the assistant
    // at home.
    destinationObject->SetActive(false);
    Fill(*source, carried, 2);
    Step();
    if (FetchesLoads()) Empty(*source);  // its load is all the source had
    Load(Hands(), {carried});
    EXPECT_TRUE(SentTo(*assistant, home)) << "it would wait there forever";

    // Switching it back on is the only change here; the next frame has to notice it without a new
    // product arriving.
    destinationObject->SetActive(true);
    Step();
    EXPECT_TRUE(SentTo(*assistant, destinationPoint));
}

// The kinds fed by a station's output (the coast is never switched off).
class StationFedAssistantTest : public AssistantKindTest {};

// Uses sourceObject, which is null for coast-fed kinds, so this suite may be instantiated only
// with kinds set up through StationToShelf.
TEST_P(StationFedAssistantTest, AStationOutputSwitchedOffCannotServe) {
    // Two products are ready, so an empty source cannot be the reason for staying at home.
    Fill(*source, carried, 2);
    sourceObject->SetActive(false);
    Step(3);
    EXPECT_TRUE(SentTo(*assistant, home));
    sourceObject->SetActive(true);
    Step();
    EXPECT_TRUE(SentTo(*assistant, sourcePoint));
}

std::string KindName(const ::testing::TestParamInfo<Kind>& info) { return NameOf(info.param); }

// The values are listed by hand: a new enumerator also needs a name in NameOf, a case in SetUp and
// an entry here before it is tested.
INSTANTIATE_TEST_SUITE_P(Kinds, AssistantKindTest,
                         ::testing::Values(Kind::RawFishGiver, Kind::CannedFishStorer, Kind::FriedFishGiver,
                                           Kind::CannedFishGiver),
                         KindName);
// A derived fixture does not inherit the TEST_P cases of its base, so the shared cases are not run
// a second time for these two kinds.
INSTANTIATE_TEST_SUITE_P(Kinds, StationFedAssistantTest, ::testing::Values(Kind::FriedFishGiver, Kind::CannedFishGiver),
                         KindName);

}  // namespace
}  // namespace seaside
