// The road of a fish through the shop on the real level, played through the joystick: the player
// pays for the cooking place and its shelf, picks fish up at the coast, hands them in at the
// cooking place, takes the fried fish from its output and stocks the shelf with them.
// The boat is not part of this: the test puts the catch on the coast stack itself, as unloading does.
#include <gtest/gtest.h>

#include "apps/seaside/run_statistics.h"
#include "engine/content/content.h"
#include "game/characters/character_level_world.h"
#include "game/framework/resource.h"
#include "game/fishing/fish_object.h"
#include "game/stations/coast_fish_picker.h"
#include "game/stations/cooking_place.h"
#include "game/stations/shelf.h"
#include "game/stations/staff.h"

namespace seaside {
namespace {

class StationsFishRoadTest : public test::CharacterLevelTest {
protected:
    // The catch as the boat leaves it: fish of one kind on the coast stack.
    static void UnloadAtCoast(FishStack_Multi& coast, const char* kind, int count) {
        auto* type = Content::Load<FishType>(kind);
        ASSERT_NE(type, nullptr);
        for (int i = 0; i < count; ++i) {
            FishObject* fish = Fish_ObjectPool::GetPool()->GetObject();
            fish->SetType(type);
            fish->GetTransform().SetPosition(coast.GetTransform().Position() + Vector3{0, 0, 3});
            coast.ReceiveObject(fish);
        }
    }
};

TEST_F(StationsFishRoadTest, FishFromTheCoastAreFriedAndEndUpOnTheShelf) {
    auto* staff = At<Staff>("Player");
    auto* coast = At<CoastFishPicker>("Level/Coast");
    auto* cooking = At<CookingPlace>("Level/CookingPlace");
    auto* shelf = At<Shelf>("Level/ShelfFriedFish");
    ASSERT_NE(staff, nullptr);
    ASSERT_NE(coast, nullptr);
    ASSERT_NE(cooking, nullptr);
    ASSERT_NE(shelf, nullptr);
    const RunStatistics statistics;  // counts from here on
    Content::Load<Resource>("assets/economy/money.json")->SetAmount(1000);  // a player who has earned enough

    WalkTo(PositionOf("Level/CookingPlaceSpot"));
    StepSeconds(4.0f);
    ASSERT_TRUE(cooking->GetGameObject().ActiveInHierarchy()) << "paid for at its spot";
    WalkTo(PositionOf("Level/ShelfFriedFishSpot"));
    StepSeconds(4.0f);
    ASSERT_TRUE(shelf->GetGameObject().ActiveInHierarchy()) << "paid for at its spot";

    UnloadAtCoast(*coast->Stack(), "assets/fishing/kinds/cod.json", 3);
    WalkTo(PositionOf("Level/Coast"));
    StepSeconds(2.0f);
    EXPECT_EQ(staff->Stack()->ObjectCount(), 3) << "the coast handed over its catch";
    EXPECT_EQ(coast->Stack()->ObjectCount(), 0);

    WalkTo({7, 0, 7});
    WalkTo(PositionOf("Level/CookingPlace/Receiver"));
    StepSeconds(1.0f);
    EXPECT_EQ(staff->Stack()->ObjectCount(), 0) << "all handed in";
    StepSeconds(8.0f);
    EXPECT_EQ(statistics.ProductsMade("CookingPlace"), 3);
    auto* fried = Content::Load<FishType>("assets/fishing/kinds/fried_fish.json");
    EXPECT_TRUE(fried->IsUnlocked()) << "customers may order fried fish";

    WalkTo(PositionOf("Level/CookingPlace/Giver"));
    StepSeconds(1.5f);
    ASSERT_EQ(staff->Stack()->ObjectCount(), 3);
    EXPECT_TRUE(staff->HasProductOfType(fried));

    WalkTo(PositionOf("Level/ShelfFriedFish/StaffArea"));
    StepSeconds(1.5f);
    EXPECT_EQ(staff->Stack()->ObjectCount(), 0);
    // Customers may already be buying: what left the shelf went to them.
    EXPECT_EQ(shelf->Stack()->ObjectCount() + statistics.ItemsSold(), 3);
    EXPECT_EQ(statistics.ItemsShelved(), 3);
}

}  // namespace
}  // namespace seaside
