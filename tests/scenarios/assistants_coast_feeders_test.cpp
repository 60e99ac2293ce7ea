// The coast's two feeders on the real level: the raw-fish giver (hired with the carrier) takes
// mackerel and cod from the coast to the cooking place, the canned-fish storer (hired at a spot of
// its own, shown once the cashier is) tuna and cod to the canning machine. A catch of every
// kind lands on the coast and the player walks off: the feeders clear the coast between them, each
// station makes products of the fish it got, and neither carries a kind its station refuses.
#include <gtest/gtest.h>

#include <vector>

#include "apps/seaside/run_statistics.h"
#include "engine/content/content.h"
#include "game/assistants/assistant_canned_fish_storer_behaviour.h"
#include "game/assistants/assistant_raw_fish_giver_behaviour.h"
#include "game/characters/character_level_world.h"
#include "game/fishing/fish_object.h"
#include "game/framework/resource.h"
#include "game/stations/coast_fish_picker.h"
#include "game/stations/staff.h"

namespace seaside {
namespace {

class AssistantsCoastFeedersTest : public test::CharacterLevelTest {
protected:
    // The catch as the boat leaves it on the coast stack, bottom first.
    static void UnloadAtCoast(FishStack_Multi& coast, const std::vector<const char*>& kinds) {
        for (const char* kind : kinds) {
            FishObject* fish = Fish_ObjectPool::GetPool()->GetObject();
            fish->SetType(Content::Load<FishType>(std::string("assets/fishing/kinds/") + kind + ".json"));
            fish->GetTransform().SetPosition(coast.GetTransform().Position() + Vector3{0, 0, 3});
            coast.ReceiveObject(fish);
        }
    }
    void HireBoth() {
        RestartWithUnlocked({"cooking_place", "shelf_fried_fish", "canning_machine", "shelf_canned_fish",
                             "assistant_carrier", "assistant_cashier", "assistant_canned_fish_storer"});
    }
    static bool Active(const char* path) {
        GameObject* object = SceneManager::ActiveScene()->Find(path);
        return object && object->ActiveInHierarchy();
    }
};

TEST_F(AssistantsCoastFeedersTest, TheRawFishGiverComesWithTheCarrier) {
    ASSERT_NE(At<AssistantRawFishGiverBehaviour>("Level/AssistantRawFishGiver"), nullptr);
    ASSERT_NE(At<AssistantCannedFishStorerBehaviour>("Level/AssistantCannedFishStorer"), nullptr);
    EXPECT_FALSE(Active("Level/AssistantRawFishGiver")) << "not hired in a new game";
    RestartWithUnlocked({"cooking_place", "shelf_fried_fish", "assistant_carrier"});
    EXPECT_TRUE(Active("Level/AssistantRawFishGiver")) << "with the carrier";
    EXPECT_FALSE(Active("Level/AssistantCannedFishStorer"));
    EXPECT_FALSE(Active("Level/AssistantStorerSpot")) << "its spot waits for the cashier";
}

TEST_F(AssistantsCoastFeedersTest, ThePlayerHiresTheStorerAtItsSpotOnceTheCashierIsHired) {
    RestartWithUnlocked({"cooking_place", "shelf_fried_fish", "canning_machine", "shelf_canned_fish",
                         "assistant_carrier", "assistant_cashier"});
    ASSERT_TRUE(Active("Level/AssistantStorerSpot"));
    ASSERT_FALSE(Active("Level/AssistantCannedFishStorer"));
    Content::Load<Resource>("assets/economy/money.json")->SetAmount(2000);
    WalkTo(PositionOf("Level/AssistantStorerSpot"));
    StepSeconds(8.0f);  // standing on the spot pays it in
    EXPECT_TRUE(Active("Level/AssistantCannedFishStorer")) << "hired";
}

TEST_F(AssistantsCoastFeedersTest, AMixedCatchGoesToTheStationsThatTakeEachKind) {
    HireBoth();
    auto* giver = At<AssistantRawFishGiverBehaviour>("Level/AssistantRawFishGiver");
    auto* storer = At<AssistantCannedFishStorerBehaviour>("Level/AssistantCannedFishStorer");
    ASSERT_TRUE(giver->GetGameObject().ActiveInHierarchy());
    ASSERT_TRUE(storer->GetGameObject().ActiveInHierarchy());
    FishStack_Multi* coast = At<CoastFishPicker>("Level/Coast")->Stack();
    const RunStatistics statistics;  // counts from here on
    WalkTo({0, 0, -8});              // the player keeps out of the coast's pick-up area

    UnloadAtCoast(*coast, {"mackerel", "tuna", "cod", "tuna", "mackerel", "mackerel", "tuna", "cod"});
    StepSeconds(60.0f);
    EXPECT_EQ(coast->ObjectCount(), 0) << "the feeders clear the coast between them";
    EXPECT_EQ(giver->Deliveries() + storer->Deliveries(), 8);
    EXPECT_GE(giver->Deliveries(), 3) << "the mackerel";
    EXPECT_GE(storer->Deliveries(), 3) << "the tuna";
    EXPECT_GT(statistics.ProductsMade("CookingPlace"), 0);
    EXPECT_GT(statistics.ProductsMade("CanningMachine"), 0);
    EXPECT_EQ(giver->GetStaff()->Stack()->ObjectCount(), 0) << "nothing refused is left in its hands";
    EXPECT_EQ(storer->GetStaff()->Stack()->ObjectCount(), 0);
}

}  // namespace
}  // namespace seaside
