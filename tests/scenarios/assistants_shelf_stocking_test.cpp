// The hired carrier on the real level keeps the fried-fish shelf stocked with nobody steering it. A
// returning player's save holds the cooking place, its shelf and the carrier as bought; the player
// feeds the cooking place through the joystick and then walks off, and every fried fish ends up on
// the shelf, carried there by the assistant alone.
#include <gtest/gtest.h>

#include "apps/seaside/run_statistics.h"
#include "engine/content/content.h"
#include "engine/io/data_directory.h"
#include "engine/io/json.h"
#include "game/assistants/assistant_fried_fish_giver_behaviour.h"
#include "game/characters/character_level_world.h"
#include "game/fishing/fish_object.h"
#include "game/persistence/internal_save_handler.h"
#include "game/stations/coast_fish_picker.h"
#include "game/stations/shelf.h"
#include "game/stations/staff.h"

namespace seaside {
namespace {

class AssistantsShelfStockingTest : public test::CharacterLevelTest {
protected:
    // The catch as the boat leaves it on the coast stack.
    static void UnloadAtCoast(FishStack_Multi& coast, int count) {
        auto* cod = Content::Load<FishType>("assets/fishing/kinds/cod.json");
        for (int i = 0; i < count; ++i) {
            FishObject* fish = Fish_ObjectPool::GetPool()->GetObject();
            fish->SetType(cod);
            fish->GetTransform().SetPosition(coast.GetTransform().Position() + Vector3{0, 0, 3});
            coast.ReceiveObject(fish);
        }
    }
    // The player brings a catch to the cooking place and walks back to the south, hands empty.
    void FeedTheCook(int fish) {
        UnloadAtCoast(*At<CoastFishPicker>("Level/Coast")->Stack(), fish);
        WalkTo(PositionOf("Level/Coast"));
        StepSeconds(1.5f);
        WalkTo({7, 0, 7});
        WalkTo(PositionOf("Level/CookingPlace/Receiver"));
        StepSeconds(1.0f);
        ASSERT_EQ(At<Staff>("Player")->Stack()->ObjectCount(), 0) << "all handed in";
        WalkTo({0, 0, -8});
    }
};

TEST_F(AssistantsShelfStockingTest, TheCarrierStocksEveryFriedFishWithNobodySteeringIt) {
    auto* carrier = At<AssistantFriedFishGiverBehaviour>("Level/AssistantCarrier");
    ASSERT_NE(carrier, nullptr);
    ASSERT_FALSE(carrier->GetGameObject().ActiveInHierarchy()) << "not hired in a new game";
    RestartWithUnlocked({"cooking_place", "shelf_fried_fish", "assistant_carrier"});
    carrier = At<AssistantFriedFishGiverBehaviour>("Level/AssistantCarrier");
    ASSERT_NE(carrier, nullptr);
    ASSERT_TRUE(carrier->GetGameObject().ActiveInHierarchy()) << "hired in the save";
    // The raw-fish giver hired with the carrier is sent off: here the player alone feeds the cook.
    SceneManager::ActiveScene()->Find("Level/AssistantRawFishGiver")->SetActive(false);
    auto* shelf = At<Shelf>("Level/ShelfFriedFish");
    ASSERT_NE(shelf, nullptr);
    const RunStatistics statistics;  // counts from here on

    FeedTheCook(3);
    StepSeconds(15.0f);
    // Customers may already be buying: what left the shelf went to them.
    EXPECT_EQ(shelf->Stack()->ObjectCount() + statistics.ItemsSold(), 3);
    EXPECT_EQ(carrier->Deliveries(), 3);

    FeedTheCook(2);
    StepSeconds(15.0f);
    EXPECT_EQ(shelf->Stack()->ObjectCount() + statistics.ItemsSold(), 5) << "the next batch too";
    EXPECT_EQ(statistics.Deliveries("AssistantCarrier"), 5);
    EXPECT_EQ(carrier->GetStaff()->Stack()->ObjectCount(), 0);
    const Vector3 home = carrier->DefaultPosition();
    const Vector3 at = carrier->GetTransform().Position();
    EXPECT_LT(glm::length(Vector2{at.x - home.x, at.z - home.z}), 0.5f) << "back home to wait";
}

}  // namespace
}  // namespace seaside
