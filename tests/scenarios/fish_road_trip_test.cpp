// The road of a fish on the real level, played through the joystick from the first step to the
// last: out in the boat, a first trip fills the hold without leaving the fishing area, back to the
// stop, the catch goes ashore, and the player carries it from the coast through the cooking place
// (paid at its spot) to the fried fish's shelf. The money for the two spots is the balance a player
// has earned, set on the money resource.
#include <gtest/gtest.h>

#include "apps/seaside/run_statistics.h"
#include "fish_road_level_world.h"
#include "game/fishing/fish_type.h"
#include "game/stations/cooking_place.h"
#include "game/stations/shelf.h"
#include "game/stations/staff.h"

namespace seaside {
namespace {

using FishRoadTripTest = test::FishRoadLevelTest;

TEST_F(FishRoadTripTest, CaughtFishAreUnloadedCarriedFriedAndShelved) {
    auto* staff = At<Staff>("Player");
    auto* cooking = At<CookingPlace>("Level/CookingPlace");
    auto* shelf = At<Shelf>("Level/ShelfFriedFish");
    ASSERT_TRUE(staff && cooking && shelf);
    const RunStatistics statistics;  // counts from here on
    Money().SetAmount(1000);

    Board();
    SailToTheFirstArea();
    EXPECT_TRUE(FishUntil(
        8, [&] { return HoldFull(); }, [] {}))
        << hold->ObjectCount() << " aboard";
    EXPECT_FALSE(leftTheArea) << "a level-1 boat fills on the area's first stock";
    StepSeconds(3);  // nets still out land their catch
    EXPECT_GE(hold->ObjectCount(), 5);

    SailHomeAndUnload();
    EXPECT_EQ(hold->ObjectCount(), 0);
    const int caught = coast->ObjectCount();
    EXPECT_EQ(statistics.FishCaught(), caught) << "every fish caught went ashore";
    EXPECT_EQ(statistics.FishCaught("Mackerel"), caught);

    WalkTo(PositionOf("Level/CookingPlaceSpot"));
    StepSeconds(4);
    ASSERT_TRUE(cooking->GetGameObject().ActiveInHierarchy()) << "paid for at its spot";
    WalkTo(PositionOf("Level/ShelfFriedFishSpot"));
    StepSeconds(4);
    ASSERT_TRUE(shelf->GetGameObject().ActiveInHierarchy()) << "paid for at its spot";
    EXPECT_EQ(Money().Amount(), 1000 - SpotPrice("spot_cooking_place") - SpotPrice("spot_shelf_fried_fish"));

    WalkTo(PositionOf("Level/Coast"));
    StepSeconds(2);
    const int carried = staff->Stack()->ObjectCount();
    EXPECT_EQ(carried, staff->Stack()->Capacity()) << "as many as the player can carry";
    EXPECT_EQ(coast->ObjectCount(), caught - carried);

    WalkTo({7, 0, 7});
    WalkTo(PositionOf("Level/CookingPlace/Receiver"));
    StepSeconds(1);
    EXPECT_EQ(staff->Stack()->ObjectCount(), 0) << "all handed in";
    StepSeconds(carried * 2.5f);
    EXPECT_EQ(statistics.ProductsMade("CookingPlace"), carried);

    WalkTo(PositionOf("Level/CookingPlace/Giver"));
    StepSeconds(1.5f);
    ASSERT_EQ(staff->Stack()->ObjectCount(), carried);
    EXPECT_TRUE(staff->HasProductOfType(Content::Load<FishType>("assets/fishing/kinds/fried_fish.json")));

    WalkTo(PositionOf("Level/ShelfFriedFish/StaffArea"));
    StepSeconds(1.5f);
    EXPECT_EQ(staff->Stack()->ObjectCount(), 0);
    // Customers may already be buying: what left the shelf went to them.
    EXPECT_EQ(shelf->Stack()->ObjectCount() + statistics.ItemsSold(), carried);
    EXPECT_EQ(statistics.ItemsShelved(), carried);
}

}  // namespace
}  // namespace seaside
