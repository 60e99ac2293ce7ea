// Customers at a shelf's two stand points, laid out as on the level: the shelf is a solid box and
// its stand points stand 1.2 apart in a line, so the way to the far one passes the near one.
#include <gtest/gtest.h>

#include <algorithm>

#include "customers_test_world.h"

namespace seaside {
namespace {

class StandPointsTest : public test::CustomersWorldTest {
protected:
    // The shop, built anew for each case: the ground with the shelf's box cut out, the customer
    // template with the level's walkers (radius 0.4, stopping 0.1 short), the shelf.
    void BuildShop() {
        Application::Reset();
        SceneManager::CreateScene("shop");
        Ground({0, 0, 0}, {30, 1, 30});
        Obstacle({0, 1, 5}, {1, 2, 2});
        Surface();
        customerTemplate = MakeCustomerTemplate();
        auto* agent = customerTemplate->GetComponent<NavMeshAgent>();
        agent->SetRadius(kRadius);
        agent->SetStoppingDistance(0.1f);
        shelf = MakeShelf(fried.get(), {0, 0, 5});
        for (int i = 0; i < 2; ++i)
            shelf->CustomerStandPoints()[i]->GetTransform().SetLocalPosition({1.3f, 0, i == 0 ? -0.6f : 0.6f});
    }

    // A customer for the shelf, made at `at` and sent to the first free stand point.
    Customer* SendCustomer(const Vector3& at) {
        GameObject* made = Instantiate(*customerTemplate, at, Quat::Identity);
        made->SetActive(true);
        auto* customer = made->GetComponent<Customer>();
        customer->Order(fried.get());
        customer->SetShelf({Ref<Shelf>(shelf)});
        customer->GoToStandPoint();
        return customer;
    }
    Vector3 PointOf(int index) const { return shelf->CustomerStandPoints()[index]->GetTransform().Position(); }
    static float FlatDistance(const Vector3& a, const Vector3& b) { return glm::length(Vector2{a.x - b.x, a.z - b.z}); }
    static CharacterControllerDestination* Controller(const Customer* c) {
        return c->GetGameObject().GetComponent<CharacterControllerDestination>();
    }
    // How far the customer's facing is from looking straight at the shelf (1 = straight at it).
    float Facing(const Customer* c) const {
        const Transform& t = c->GetTransform();
        Vector3 toShelf = shelf->GetTransform().Position() - t.Position();
        toShelf.y = 0;
        Vector3 forward = t.Forward();
        forward.y = 0;
        return glm::dot(glm::normalize(forward), glm::normalize(toShelf));
    }
    void ExpectStandingAndFacing(const Customer* c, int point) const {
        EXPECT_TRUE(Controller(c)->ReachedDestination());
        EXPECT_LE(FlatDistance(c->GetTransform().Position(), PointOf(point)), 0.15f);
        EXPECT_GT(Facing(c), 0.98f);
    }

    static constexpr float kRadius = 0.4f;
    Shelf* shelf = nullptr;
};

// Both customers come from the same side: the second one's way to the far stand point passes the
// near one, where the first already stands.
TEST_F(StandPointsTest, BothAreReachedAndFacedAndTheSecondWalksAroundTheFirst) {
    struct Case {
        const char* name;
        Vector3 from;
    };
    const Case cases[] = {{"from the south", {0, 0, -5}}, {"from the south-east", {6, 0, -5}}, {"from the north", {0, 0, 14}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildShop();
        Customer* first = SendCustomer(c.from);
        ASSERT_TRUE(StepUntil([&] { return Controller(first)->ReachedDestination(); }, 10));
        StepSeconds(1);
        ExpectStandingAndFacing(first, 0);

        Customer* second = SendCustomer(c.from);
        ASSERT_EQ(second->GetStandPoint(), shelf->CustomerStandPoints()[1].Get());
        float closest = 100, pushed = 0;
        StepUntil(
            [&] {
                const Vector3 at = first->GetTransform().Position();
                closest = std::min(closest, FlatDistance(at, second->GetTransform().Position()));
                pushed = std::max(pushed, FlatDistance(at, PointOf(0)));
                return false;
            },
            8);
        EXPECT_GT(closest, 2 * kRadius) << "walked into the first one";
        EXPECT_LT(pushed, 0.2f) << "pushed the first one off its place";
        ExpectStandingAndFacing(first, 0);
        ExpectStandingAndFacing(second, 1);
    }
}

}  // namespace
}  // namespace seaside
