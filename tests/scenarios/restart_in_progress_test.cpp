// A quit in the middle of play on the real level: where the player stood and the customers in
// progress (with what they took from a shelf and have not paid for) come back at the next launch,
// and a player who quits aboard the boat starts ashore.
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
        boat = At<Car>("Level/BoatDock/Boat");
        driver = At<Driver>("Player");
        seat = SceneManager::ActiveScene()->Find("Level/BoatDock/Boat/Hull/Seat");
        boatCamera = SceneManager::ActiveScene()->Find("Level/BoatDock/BoatCamera");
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

TEST_F(RestartInProgressTest, ThePlayerGoesOnFromWhereTheyStoodButNeverFromTheBoat) {
    const Vector3 start = player->GetTransform().Position();
    WalkTo(PositionOf("Level/Coast"));
    StepSeconds(0.5f);
    const Vector3 stood = player->GetTransform().Position();
    ASSERT_GT(glm::length(stood - start), 3.0f);

    QuitAndLaunchAgain();
    EXPECT_LT(glm::length(player->GetTransform().Position() - stood), 0.05f) << "where they stood";
    StepSeconds(0.5f);
    WalkTo(start - Vector3{0, 1, 0});
    const Vector3 back = player->GetTransform().Position();
    EXPECT_LT(glm::length(Vector2{back.x - start.x, back.z - start.z}), 1.0f) << "and walks on from there";

    Board();
    QuitAndLaunchAgain();
    StepSeconds(0.2f);
    const Transform& after = player->GetTransform();
    EXPECT_EQ(after.Parent(), nullptr) << "not a part of the boat";
    EXPECT_TRUE(player->GetGameObject().ActiveInHierarchy());
    EXPECT_LT(glm::length(after.Position() - start), 0.5f) << "ashore where the scene starts the player";
}

// Customers take fried fish from the shelf; at the quit those who have not begun to pay are sent
// away, their goods go back onto the shelf and they come again where they were, ordering the same.
TEST_F(RestartInProgressTest, CustomersInProgressAndTheGoodsTheyHoldComeBack) {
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
    const Vector3 where = holding.front()->GetTransform().Position();
    const int onShelf = shelf->Stack()->ObjectCount();

    QuitAndLaunchAgain();
    shelf = At<Shelf>("Level/ShelfFriedFish");
    ASSERT_NE(shelf, nullptr);
    EXPECT_EQ(shelf->Stack()->ObjectCount(), onShelf + held) << "the unpaid goods are back on the shelf";
    for (const Ref<FishObject>& fish : shelf->Stack()->GetObjectList()) EXPECT_EQ(fish->Type(), shelf->Type());
    Step(1);
    bool cameBack = false;
    for (const Customer* customer : FindObjectsOfType<Customer>())
        cameBack |= customer->TypeWant() == shelf->Type() && glm::length(customer->GetTransform().Position() - where) < 0.5f;
    EXPECT_TRUE(cameBack) << "the customer comes again where it was";
}

}  // namespace
}  // namespace seaside
