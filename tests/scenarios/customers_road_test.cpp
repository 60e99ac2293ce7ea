// The road of a customer on the real level, played through the joystick: the player pays for the
// cooking place and its shelf; customers come in from the south, order fried fish, are served from
// the shelf, queue at the cash desk and pay only while the player stands at the desk, then leave;
// the served-customer counter unlocks its object once.
// The shelf is stocked by the test, with fried fish from the pool put on its display as a carrier
// would (the road of a fish to the shelf is played in stations_fish_road_test.cpp).
#include <gtest/gtest.h>

#include "apps/seaside/run_statistics.h"
#include "engine/content/content.h"
#include "game/characters/character_level_world.h"
#include "game/customers/queue_customer.h"
#include "game/customers/served_customer_counter.h"
#include "game/framework/resource.h"
#include "game/economy/unlockable_manager.h"
#include "game/fishing/fish_object.h"
#include "game/stations/shelf.h"

namespace seaside {
namespace {

class CustomersRoadTest : public test::CharacterLevelTest {
protected:
    static void StockShelf(Shelf& shelf, int count) {
        for (int i = 0; i < count; ++i) {
            FishObject* fish = Fish_ObjectPool::GetPool()->GetObject();
            fish->SetType(shelf.Type());
            fish->GetTransform().SetPosition(shelf.GetTransform().Position() + Vector3{-1.5f, 1, 0});
            shelf.Stack()->ReceiveObject(fish);
        }
    }
    static bool StepUntil(const std::function<bool()>& test, float maxSeconds) {
        for (int frame = 0; frame < static_cast<int>(maxSeconds / test::FrameTime); ++frame) {
            if (test()) return true;
            Step();
        }
        return test();
    }
};

TEST_F(CustomersRoadTest, FiveCustomersAreServedPayOnlyWhileThePlayerMansTheDeskAndUnlockOnce) {
    auto* shelf = At<Shelf>("Level/ShelfFriedFish");
    auto* queue = At<Queue_Customer>("Level/CashDesk");
    auto* counter = At<ServedCustomerCounter>("ServedCustomerCounter");
    ASSERT_NE(shelf, nullptr);
    ASSERT_NE(queue, nullptr);
    ASSERT_NE(counter, nullptr);
    ASSERT_FALSE(UnlockableManager::Instance()->IsObjectUnlocked(counter->UnlockableId()));
    int unlockEvents = 0;
    UnlockableManager::Instance()->ObjectUnlocked.Subscribe(SubscriptionKey::Of(&unlockEvents), [&](const std::string& id) {
        unlockEvents += id == counter->UnlockableId() ? 1 : 0;
    });
    const RunStatistics statistics;  // counts from here on
    Content::Load<Resource>("assets/economy/money.json")->SetAmount(1000);  // a player who has earned enough

    WalkTo(PositionOf("Level/CookingPlaceSpot"));
    StepSeconds(4.0f);
    WalkTo(PositionOf("Level/ShelfFriedFishSpot"));
    StepSeconds(4.0f);
    ASSERT_TRUE(shelf->GetGameObject().ActiveInHierarchy()) << "paid for at its spot";
    StockShelf(*shelf, 5);

    // Nobody at the desk: the first customer gets its fish, waits at the front and pays nothing.
    ASSERT_TRUE(StepUntil([&] { return queue->CurrentActor() != nullptr; }, 40.0f)) << "a customer queued";
    StepSeconds(5.0f);
    EXPECT_EQ(statistics.MoneyPaidByCustomers(), 0);
    EXPECT_EQ(counter->ServedCustomerCount(), 0);

    WalkTo({-8.5f, 0, 3});  // around the pile, to the desk's staff zone
    WalkTo(PositionOf("Level/CashDesk/StaffZone"));
    ASSERT_TRUE(StepUntil([&] { return statistics.MoneyPaidByCustomers() > 0; }, 2.0f)) << "paying with the player at the desk";

    ASSERT_TRUE(StepUntil([&] { return counter->ServedCustomerCount() >= 5; }, 90.0f))
        << "served: " << counter->ServedCustomerCount();
    Step(2);
    EXPECT_EQ(statistics.CustomersServed(), 5);
    EXPECT_EQ(statistics.MoneyPaidByCustomers(), 5 * 5 * 10) << "five banknotes of 10 each";
    EXPECT_TRUE(UnlockableManager::Instance()->IsObjectUnlocked(counter->UnlockableId()));
    EXPECT_EQ(unlockEvents, 1);
    EXPECT_EQ(shelf->Stack()->ObjectCount(), 0) << "each took one fish";

    StockShelf(*shelf, 2);
    ASSERT_TRUE(StepUntil([&] { return counter->ServedCustomerCount() >= 6; }, 60.0f));
    Step(2);
    EXPECT_EQ(unlockEvents, 1) << "the unlock happens once";
}

// A hired cashier walks to its post in the desk's staff zone: customers pay with the player away.
TEST_F(CustomersRoadTest, AHiredCashierMansTheDeskWithThePlayerAway) {
    RestartWithUnlocked({"cooking_place", "shelf_fried_fish", "assistant_cashier"});
    auto* shelf = At<Shelf>("Level/ShelfFriedFish");
    ASSERT_NE(shelf, nullptr);
    ASSERT_TRUE(shelf->GetGameObject().ActiveInHierarchy());
    ASSERT_TRUE(SceneManager::ActiveScene()->Find("Level/AssistantCashier")->ActiveInHierarchy()) << "hired in the save";
    const RunStatistics statistics;  // counts from here on
    StockShelf(*shelf, 3);
    WalkTo({8, 0, -12});  // well away from the desk
    ASSERT_TRUE(StepUntil([&] { return statistics.CustomersServed() >= 2; }, 90.0f))
        << "served: " << statistics.CustomersServed() << ", paid: " << statistics.MoneyPaidByCustomers();
    const Vector3 feet = PlayerFeet();
    EXPECT_GT(glm::length(Vector2{feet.x - -8.5f, feet.z - -2.0f}), 10.0f) << "the player stayed away";
}

}  // namespace
}  // namespace seaside
