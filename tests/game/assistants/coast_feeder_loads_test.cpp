// A coast-fed assistant that feeds a station fetches a load, not one fish: it stays at the coast
// while its hands have room and the coast has fish for it, and sets off for the station once its
// hands are full or the coast has nothing more it takes.
#include <gtest/gtest.h>

#include "game/assistants/assistant_raw_fish_giver_behaviour.h"
#include "game/stations/cooking_place.h"
#include "assistants_test_world.h"

namespace seaside {
namespace {

class CoastFeederLoadsTest : public test::AssistantsWorldTest {};

TEST_F(CoastFeederLoadsTest, FetchesUntilItsHandsAreFullOrTheCoastHasNothingMoreForIt) {
    const struct {
        const char* what;
        int onCoast;       // fish of its kind on the coast besides the one it was handed
        int capacity;
        int handed;        // fish it receives at the coast
        bool delivering;   // on its way to the station afterwards
    } cases[] = {
        {"room in its hands and fish on the coast: it waits for more", 3, 5, 1, false},
        {"hands full: it sets off", 3, 2, 2, true},
        {"the coast empty: it sets off with what it has", 0, 5, 1, true},
    };
    for (const auto& c : cases) {
        CoastFishPicker* coast = MakeCoast({0, 0, 10});
        auto* station = MakeStation<CookingPlace, CookingPlace_Receiver, CookingPlace_Giver>("CookingPlace", fried.get(),
                                                                                             {8, 0, 0}, 10);
        auto* giver = MakeAssistant<AssistantRawFishGiverBehaviour>("RawFishGiver", {0, 0, 0}, c.capacity);
        giver->SetSources(coast, nullptr);
        auto* input = static_cast<CookingPlace_Receiver*>(station->Receiver());
        giver->SetDestination(input);
        Wake(*giver);
        Fill(*coast->Stack(), raw.get(), c.onCoast + 1);
        Step();
        ASSERT_TRUE(SentTo(*giver, coast->AssistantPoint())) << c.what;

        TakeEverything(*giver->GetStaff());  // nothing is carried yet
        for (int i = 0; i < c.handed; ++i) {
            if (c.onCoast == 0) coast->Stack()->GetObject();  // it took the coast's last fish
            Load(*giver->GetStaff(), {raw.get()});
        }
        Step();
        EXPECT_EQ(SentTo(*giver, input->AssistantPoint()), c.delivering) << c.what;
        EXPECT_EQ(SentTo(*giver, coast->AssistantPoint()), !c.delivering) << c.what;

        for (GameObject* object : {&coast->GetGameObject(), &station->GetGameObject(), &giver->GetGameObject()})
            Destroy(object);
        Step();
    }
}

}  // namespace
}  // namespace seaside
