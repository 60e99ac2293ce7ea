// Customers at the fried fish's shelf on the real level, played through the joystick: the player
// pays for the cooking place and the shelf, and customers come in from the south to its two stand
// points. Both points are reached and faced, nobody is pushed off a point by the other walking to
// its own, and once the shelf is stocked both buy and leave for the desk's queue.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>

#include "engine/content/content.h"
#include "game/characters/character_level_world.h"
#include "game/customers/customer.h"
#include "game/framework/resource.h"
#include "game/fishing/fish_object.h"
#include "game/stations/shelf.h"
#include "game/stations/stand_point.h"

namespace seaside {
namespace {

class CustomersStandPointsTest : public test::CharacterLevelTest {
protected:
    static bool StepUntil(const std::function<bool()>& test, float maxSeconds) {
        for (int frame = 0; frame < static_cast<int>(maxSeconds / test::FrameTime); ++frame) {
            if (test()) return true;
            Step();
        }
        return test();
    }
    static float FlatDistance(const Vector3& a, const Vector3& b) { return glm::length(Vector2{a.x - b.x, a.z - b.z}); }
    static Customer* StandingAt(const StandPoint& point) { return dynamic_cast<Customer*>(point.Customer()); }
    static bool Arrived(const Customer* c) { return c && c->Controller()->ReachedDestination(); }
    // 1 when the customer looks straight at the shelf.
    static float Facing(const Customer& c, const Shelf& shelf) {
        Vector3 toShelf = shelf.GetTransform().Position() - c.GetTransform().Position();
        Vector3 forward = c.GetTransform().Forward();
        toShelf.y = forward.y = 0;
        return glm::dot(glm::normalize(forward), glm::normalize(toShelf));
    }
};

TEST_F(CustomersStandPointsTest, BothStandPointsAreReachedAndFacedAndNobodyIsPushedOff) {
    auto* shelf = At<Shelf>("Level/ShelfFriedFish");
    ASSERT_NE(shelf, nullptr);
    Content::Load<Resource>("assets/economy/money.json")->SetAmount(1000);  // a player who has earned enough
    WalkTo(PositionOf("Level/CookingPlaceSpot"));
    StepSeconds(4.0f);
    WalkTo(PositionOf("Level/ShelfFriedFishSpot"));
    StepSeconds(4.0f);
    ASSERT_TRUE(shelf->GetGameObject().ActiveInHierarchy()) << "paid for at its spot";
    WalkTo({0, 0, 12});  // out of the customers' way
    const auto& points = shelf->CustomerStandPoints();
    ASSERT_EQ(points.size(), 2u);

    // Nothing on the shelf: whoever comes stays at its point. How far each arrived customer strays.
    std::array<float, 2> strayed{0, 0};
    const auto both = [&] { return Arrived(StandingAt(*points[0])) && Arrived(StandingAt(*points[1])); };
    const auto watch = [&] {
        for (std::size_t i = 0; i < 2; ++i)
            if (const Customer* c = StandingAt(*points[i]); Arrived(c))
                strayed[i] = std::max(strayed[i], FlatDistance(c->GetTransform().Position(), points[i]->GetTransform().Position()));
        return false;
    };
    const bool reached = StepUntil([&] { watch(); return both(); }, 60.0f);
    ASSERT_TRUE(reached) << "both stand points reached";
    StepUntil(watch, 3.0f);  // settled, turned to the shelf
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const Customer* c = StandingAt(*points[i]);
        EXPECT_LE(strayed[i], 0.2f) << "pushed off its point";
        EXPECT_GT(Facing(*c, *shelf), 0.98f);
    }

    // Stocked, the shelf serves both: they leave their points for the queue.
    for (int i = 0; i < 2; ++i) {
        FishObject* fish = Fish_ObjectPool::GetPool()->GetObject();
        fish->SetType(shelf->Type());
        fish->GetTransform().SetPosition(shelf->GetTransform().Position() + Vector3{-1.5f, 1, 0});
        shelf->Stack()->ReceiveObject(fish);
    }
    const Customer* first = StandingAt(*points[0]);
    const Customer* second = StandingAt(*points[1]);
    EXPECT_TRUE(StepUntil([&] { return StandingAt(*points[0]) != first && StandingAt(*points[1]) != second; }, 20.0f))
        << "both bought and went";
}

}  // namespace
}  // namespace seaside
