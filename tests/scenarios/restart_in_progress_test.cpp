// A quit while customers hold goods they have not begun to pay for, on the real level: the goods
// are the shop's again after the next launch, back on their shelf once a customer heads for it.
#include <gtest/gtest.h>

#include "fish_road_level_world.h"
#include "game/carry/global_object_pool.h"
#include "game/customers/actor_customer.h"
#include "game/customers/customer.h"
#include "game/persistence/save_manager.h"
#include "game/stations/shelf.h"

namespace seaside {
namespace {

class RestartInProgressTest : public test::FishRoadLevelTest {
protected:
    // A quit is a fresh launch of the app: a new process reads the save and the content anew.
    void QuitAndLaunchAgain() {
        SaveManager::ForceSave();
        Relaunch();
        Content::Close();
        StartLevel();
        player = At<CharacterControllerDirection>("Player");
        walker = At<CharacterControllerDestination>("Walker");
        joystick = At<Joystick>("HUD/Joystick");
        FindBoatParts();
    }

    static std::vector<Customer*> HoldingUnpaid() {
        std::vector<Customer*> out;
        for (Customer* customer : FindObjectsOfType<Customer>()) {
            const Actor_Customer* actor = customer->Actor();
            if (customer->Stack() && customer->Stack()->HasObject() && !customer->IsLeaving() &&
                !(actor && actor->HasStartedPaying()))
                out.push_back(customer);
        }
        return out;
    }
};

// Customers take fried fish from the shelf; at the quit they are sent away. Their goods wait until
// the next customer heads for the shelf, then lie on it again: none lost, none made.
TEST_F(RestartInProgressTest, UnpaidGoodsGoBackOntoTheirShelfWhenTheNextCustomerHeadsForIt) {
    RestartWithUnlocked({"cooking_place", "shelf_fried_fish"});
    auto* shelf = At<Shelf>("Level/ShelfFriedFish");
    ASSERT_NE(shelf, nullptr);
    auto* pool = GlobalObjectPool<FishObject>::GetPool();
    ASSERT_NE(pool, nullptr);
    std::vector<FishObject*> stock;
    for (int i = 0; i < 8; ++i) {
        FishObject* fish = pool->GetObject();
        fish->SetType(shelf->Type());
        stock.push_back(fish);
    }
    shelf->Stack()->InitializeWithObjects(stock);  // as the cooking place's giver would stock it

    std::vector<Customer*> holding;
    for (int frame = 0; frame < 60 * 90 && holding.empty(); ++frame) {
        Step(1);
        holding = HoldingUnpaid();
    }
    ASSERT_FALSE(holding.empty()) << "a customer took goods from the shelf";
    int held = 0;
    for (const Customer* customer : holding) held += customer->Stack()->ObjectCount();
    const int onShelf = shelf->Stack()->ObjectCount();

    QuitAndLaunchAgain();
    shelf = At<Shelf>("Level/ShelfFriedFish");
    ASSERT_NE(shelf, nullptr);
    EXPECT_EQ(shelf->Stack()->ObjectCount(), onShelf) << "the goods wait for a customer";
    EXPECT_TRUE(FindObjectsOfType<Customer>().empty()) << "every customer was sent away";

    auto arrived = [&] {
        for (const Customer* customer : FindObjectsOfType<Customer>())
            if (const StandPoint* point = customer->GetStandPoint(); point && customer->GetShelf() == shelf &&
                glm::length(customer->GetTransform().Position() - point->GetTransform().Position()) < 0.3f)
                return true;
        return false;
    };
    bool came = false;
    for (int frame = 0; frame < 60 * 90 && !came; ++frame) {
        Step(1);
        came = arrived();
    }
    ASSERT_TRUE(came) << "a customer came to the shelf";
    StepSeconds(0.5f);
    int heldNow = 0;
    for (const Customer* customer : FindObjectsOfType<Customer>())
        if (customer->Stack()) heldNow += customer->Stack()->ObjectCount();
    EXPECT_EQ(shelf->Stack()->ObjectCount() + heldNow, onShelf + held)
        << "the unpaid goods are back; on the shelf " << shelf->Stack()->ObjectCount() << ", held " << heldNow;
    for (const Ref<FishObject>& fish : shelf->Stack()->GetObjectList()) EXPECT_EQ(fish->Type(), shelf->Type());
}

}  // namespace
}  // namespace seaside
