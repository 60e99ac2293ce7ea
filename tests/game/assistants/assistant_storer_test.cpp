// The storer: which shelf it chooses for what it carries, waiting at its authored home while no
// shelf has room, and moving on to the next shelf once one kind is all given. And where every
// coast-fed kind fetches: the coast first, the passive-income spot while the coast is empty.
#include <gtest/gtest.h>

#include "assistants_test_world.h"
#include "engine/core/log.h"
#include "game/assistants/assistant_fried_fish_giver_behaviour.h"
#include "game/assistants/assistant_raw_fish_giver_behaviour.h"
#include "game/assistants/assistant_storer_behaviour.h"

namespace seaside {
namespace {

// Checks how assistants choose between several places by changing stock and active state, stepping
// frames and reading the chosen shelf, the agent's destination and the active state. The first
// fixture wires a storer to an empty coast and two shelves, one per kind of fish, and the tests
// put fish straight into its hands. The second fixture adds nothing to the shared world: its tests
// build their own places, to compare two sources and to see what happens when a shelf has no point
// to walk to.
class AssistantStorerTest : public test::AssistantsWorldTest {
protected:
    void SetUp() override {
        AssistantsWorldTest::SetUp();
        coast = MakeCoast({0, 0, 10});
        friedShelf = MakeShelf("ShelfFriedFish", fried.get(), {8, 0, 0});
        cannedShelf = MakeShelf("ShelfCannedFish", canned.get(), {8, 0, 6});
        // Created at the origin while home lies at x = -3, so a test can tell the authored home
        // from the spot where the storer stood.
        storer = MakeAssistant<AssistantStorerBehaviour>("Storer", {0, 0, 0});
        storer->SetSources(coast, nullptr);
        storer->SetShelves({Ref<Shelf>(friedShelf), Ref<Shelf>(cannedShelf)});
        storer->SetDefaultPosition(home);
        Wake(*storer);
    }
    Staff& Hands() const { return *storer->GetStaff(); }

    const Vector3 home{-3, 0, 0};
    CoastFishPicker* coast = nullptr;
    Shelf* friedShelf = nullptr;
    Shelf* cannedShelf = nullptr;
    AssistantStorerBehaviour* storer = nullptr;
};

TEST_F(AssistantStorerTest, WithNoShelfRoomItWaitsAtHomeAndSetsOffWhenOneFreesUp) {
    EXPECT_TRUE(SentTo(*storer, home)) << "its authored home, not where it stood";
    // Only the fried shelf is filled. The canned shelf has room, but it is no use to a storer that
    // holds nothing but fried fish.
    Fill(*friedShelf->Stack(), fried.get(), friedShelf->Capacity());
    Load(Hands(), {fried.get()});
    // Time enough to walk the 3 units home; a storer sent off anew every frame would not count as
    // having arrived.
    StepSeconds(2.0f);
    EXPECT_TRUE(In<AssistantStorerBehaviour::IdleState>(*storer));
    EXPECT_TRUE(storer->DestinationController()->ReachedDestination()) << "home, and not sent off again every frame";

    friedShelf->Stack()->GetObject();
    Step();
    EXPECT_TRUE(In<AssistantStorerBehaviour::DeliveringState>(*storer));
    EXPECT_TRUE(SentTo(*storer, friedShelf->AssistantPoint()));
}

// All cases share one world, so each pass first undoes what the one before left in the hands and
// on the fried shelf.
TEST_F(AssistantStorerTest, ChoosesTheShelfOfTheBottomProductThatHasRoom) {
    struct Case {
        const char* what;
        bool friedShelfFull;
        bool friedShelfOff;
        const char* expected;
    };
    for (const Case& c : {Case{"the bottom product's shelf", false, false, "ShelfFriedFish"},
                          Case{"that shelf is full: the next product's", true, false, "ShelfCannedFish"},
                          Case{"that shelf is switched off: the next product's", false, true, "ShelfCannedFish"}}) {
        SCOPED_TRACE(c.what);
        TakeEverything(Hands());
        Empty(*friedShelf->Stack());
        if (c.friedShelfFull) Fill(*friedShelf->Stack(), fried.get(), friedShelf->Capacity());
        // Runs in every case, so it would also switch the shelf back on after a case that had it
        // off.
        friedShelf->GetGameObject().SetActive(!c.friedShelfOff);
        Step();
        // Fried fish goes in first and lies at the bottom. With the fried shelf empty it decides
        // the choice; with that shelf at 2 of 2, or inactive, the canned fish above it does.
        Load(Hands(), {fried.get(), canned.get()});
        ASSERT_NE(storer->ChosenShelf(), nullptr);
        EXPECT_EQ(storer->ChosenShelf()->GetGameObject().Name(), c.expected);
        EXPECT_TRUE(SentTo(*storer, storer->ChosenShelf()->AssistantPoint()));
    }
}

// Taking products by type stands in for a shelf receiving them. The hands go from two fried and
// one canned to one of each, then to canned alone, and only that last step may change the chosen
// shelf.
TEST_F(AssistantStorerTest, HavingGivenAllOfOneKindItTakesTheRestToTheirShelf) {
    Load(Hands(), {fried.get(), canned.get(), fried.get()});
    ASSERT_EQ(storer->ChosenShelf(), friedShelf);
    Hands().GetProductOfType(fried.get());
    Step();
    EXPECT_EQ(storer->ChosenShelf(), friedShelf) << "it still holds fried fish for this shelf";
    Hands().GetProductOfType(fried.get());
    Step();
    EXPECT_EQ(storer->ChosenShelf(), cannedShelf);
    EXPECT_TRUE(SentTo(*storer, cannedShelf->AssistantPoint()));
    // The canned fish is the third product given. The coast was never filled, so with empty hands
    // there is nothing to fetch and the storer goes home.
    TakeEverything(Hands());
    Step();
    EXPECT_TRUE(SentTo(*storer, home));
    EXPECT_EQ(storer->Deliveries(), 3);
}

// Where a coast-fed assistant goes for fish.
class CoastFedSourceTest : public test::AssistantsWorldTest {};

// Goes through the combinations in turn: spot stocked but inactive, spot active with the coast
// empty, and both stocked.
TEST_F(CoastFedSourceTest, TheSpotOnlyWhileTheCoastIsEmptyAndTheSpotIsActiveWithFish) {
    CoastFishPicker* coast = MakeCoast({0, 0, 10});
    PassiveIncome* spot = MakePassiveIncome({-6, 0, 10});
    auto* station = MakeStation<CookingPlace, CookingPlace_Receiver, CookingPlace_Giver>("CookingPlace", fried.get(),
                                                                                         {8, 0, 0});
    // The giver is created here and gets no default position, so its starting point is also its
    // home.
    const Vector3 home{0, 0, 0};
    auto* giver = MakeAssistant<AssistantRawFishGiverBehaviour>("RawFishGiver", home);
    giver->SetSources(coast, spot);
    giver->SetDestination(static_cast<CookingPlace_Receiver*>(station->Receiver()));
    Wake(*giver);

    // Stocked before it is switched off, so its inactive state is the only reason to pass it by.
    Fill(*spot->Stack(), raw.get(), 2);
    spot->GetGameObject().SetActive(false);
    Step(3);
    EXPECT_TRUE(SentTo(*giver, home)) << "a locked spot serves nobody";

    spot->GetGameObject().SetActive(true);
    Step();
    EXPECT_TRUE(SentTo(*giver, spot->AssistantPoint()));

    // The spot still holds its two fish, as the test never takes any from it, so now both sources
    // could serve.
    Fill(*coast->Stack(), raw.get(), 1);
    // Loading and emptying the hands stands for a finished trip, after which the giver needs a
    // source again.
    Load(*giver->GetStaff(), {raw.get()});
    TakeEverything(*giver->GetStaff());
    Step();
    EXPECT_TRUE(SentTo(*giver, coast->AssistantPoint())) << "the coast comes first";
}

TEST_F(CoastFedSourceTest, AMissingAssistantPointIsLoggedAndTheAssistantKeepsItsState) {
    auto* station = MakeStation<CookingPlace, CookingPlace_Receiver, CookingPlace_Giver>("CookingPlace", fried.get(),
                                                                                         {8, 0, 0});
    Shelf* shelf = MakeShelf("Shelf", fried.get(), {-8, 0, 6});
    // MakeShelf always adds a point, so it is removed again here, before the giver wakes.
    SetAssistantPoint(*shelf, nullptr);
    auto* giver = MakeAssistant<AssistantFriedFishGiverBehaviour>("FriedFishGiver", {0, 0, 0});
    giver->SetSource(static_cast<CookingPlace_Giver*>(station->Giver()));
    giver->SetShelf(shelf);
    Wake(*giver);

    LogCapture log;
    Fill(*station->Giver()->Stack(), fried.get(), 1);
    Step();
    Load(*giver->GetStaff(), {fried.get()});
    // Several frames pass with the shelf still unreachable, so an error logged per frame would
    // push the count above 1.
    Step(3);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Assistant [FriedFishGiver] cannot walk to its shelf: it has no assistant point!"));
    // This counts every captured error, whatever its text, so an unrelated one would fail the test
    // too.
    EXPECT_EQ(log.Count(LogLevel::Error), 1u) << "once, not every frame";
    EXPECT_TRUE(In<AssistantFriedFishGiverBehaviour::DeliveringState>(*giver));
}

}  // namespace
}  // namespace seaside
