// Selection over lists: best by comparer, uniformly random, nearest to a point.
#include "game/framework/list_extensions.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

#include "engine/core/application.h"
#include "engine/math/random.h"
#include "support/test_world.h"

namespace seaside {
namespace {

// One row of the table below. The expected result is a position and not a value, because rows such
// as {4, 8, 8} must tell the two eights apart.
struct ChooseBestCase {
    const char* name;
    std::vector<int> values;
    bool (*condition)(int);
    bool (*better)(int, int);
    std::optional<int> expectedIndex;  // index into values, none when nothing is chosen
};

bool IsEven(int v) {
    return v % 2 == 0;
}
bool Always(int) {
    return true;
}
bool Greater(int a, int b) {
    return a > b;
}
// Also true for equal values, so a later equal element displaces the one already chosen: in {4, 8,
// 8} the choice moves on from index 1 to index 2.
bool GreaterOrEqual(int a, int b) {
    return a >= b;
}

// For {9, 2, 6, 4} with the even condition, 9 is passed over, 2 becomes the first candidate, 6
// beats it and 4 does not beat 6, so index 2 is expected.
TEST(ListExtensionsChooseBest, PicksTheEarliestUnbeatenElementThatMeetsTheCondition) {
    const ChooseBestCase cases[] = {
        {"empty list", {}, Always, Greater, std::nullopt},
        {"no element meets the condition", {1, 3, 5}, IsEven, Greater, std::nullopt},
        {"only the last meets it", {1, 3, 4}, IsEven, Greater, 2},
        {"first fails, later qualify", {9, 2, 6, 4}, IsEven, Greater, 2},
        {"a failing element never replaces", {2, 9}, IsEven, Greater, 0},
        {"strict comparer keeps the earliest of equals", {4, 8, 8}, IsEven, Greater, 1},
        {"comparer true for equals lets the later win", {4, 8, 8}, IsEven, GreaterOrEqual, 2},
        {"single qualifying element", {6}, Always, Greater, 0},
    };
    for (const ChooseBestCase& c : cases) {
        // Pointers to the elements, so the test sees which of two equal values was chosen.
        std::vector<const int*> items;
        // The loop variable has to be a reference: the address of a copy would not point into the
        // row's values, and the comparison with the expected address would fail.
        for (const int& v : c.values) items.push_back(&v);
        // The elements are pointers here, so both callbacks dereference them, and a null pointer
        // is the answer when nothing is chosen.
        const int* chosen = ListExtensions::ChooseBest(
            items, [&](const int* v) { return c.condition(*v); },
            [&](const int* a, const int* b) { return c.better(*a, *b); });
        const int* expected =
            c.expectedIndex ? &c.values[static_cast<std::size_t>(*c.expectedIndex)] : nullptr;
        EXPECT_EQ(chosen, expected) << c.name;
    }
}

// With plain values the answer is an optional instead of a pointer. The list may be passed by
// reference or by pointer, and a null list pointer gives the same empty result as a list without a
// match.
TEST(ListExtensionsChooseBest, AbsentListAndValueElementsGiveNone) {
    const std::vector<int>* absent = nullptr;
    EXPECT_EQ(ListExtensions::ChooseBest(absent, Always, Greater), std::nullopt);
    const std::vector<int> values{3, 7, 5};
    EXPECT_EQ(ListExtensions::ChooseBest(values, Always, Greater), std::optional<int>(7));
    EXPECT_EQ(ListExtensions::ChooseBest(&values, IsEven, Greater), std::nullopt);
}

TEST(ListExtensionsRandom, DrawsEveryIndexAndNoneForEmptyOrAbsentLists) {
    // A fixed seed makes the draws repeatable. Over 300 draws each of the three values is expected
    // about 100 times, so the lower bound of 60 leaves wide room for chance.
    Random::InitState(7);
    const std::vector<int> values{10, 20, 30};
    std::array<int, 3> seen{};
    for (int i = 0; i < 300; ++i) {
        const std::optional<int> v = ListExtensions::Random(values);
        ASSERT_TRUE(v.has_value());
        ASSERT_TRUE(*v == 10 || *v == 20 || *v == 30);
        // Maps 10, 20 and 30 to slots 0, 1 and 2. The assertion above keeps the index within the
        // array.
        ++seen[static_cast<std::size_t>(*v / 10 - 1)];
    }
    for (int count : seen) EXPECT_GT(count, 60);
    EXPECT_EQ(ListExtensions::Random(std::vector<int>{}), std::nullopt);
    // The cast gives the null pointer a list type, from which the element type can be known; a
    // bare nullptr carries none.
    EXPECT_EQ(ListExtensions::Random(static_cast<const std::vector<int>*>(nullptr)), std::nullopt);
}

TEST(ListExtensionsRandomWhere, DrawsOnlyAmongMatchingElements) {
    Random::InitState(11);
    const std::vector<int> values{1, 2, 3, 4, 5, 6};
    // Seven slots let the values 1 to 6 serve as indices directly; slot 0 stays unused.
    std::array<int, 7> seen{};
    for (int i = 0; i < 300; ++i) {
        const std::optional<int> v = ListExtensions::RandomWhere(values, IsEven);
        ASSERT_TRUE(v.has_value());
        ++seen[static_cast<std::size_t>(*v)];
    }
    // Counts cannot be negative, so a zero sum means that none of the odd values was drawn.
    EXPECT_EQ(seen[1] + seen[3] + seen[5], 0);
    EXPECT_GT(seen[2], 60);
    EXPECT_GT(seen[4], 60);
    EXPECT_GT(seen[6], 60);

    EXPECT_EQ(ListExtensions::RandomWhere(std::vector<int>{1, 3}, IsEven), std::nullopt);
    EXPECT_EQ(ListExtensions::RandomWhere(std::vector<int>{}, IsEven), std::nullopt);
    EXPECT_EQ(ListExtensions::RandomWhere(static_cast<const std::vector<int>*>(nullptr), IsEven),
              std::nullopt);
}

class ListExtensionsNearestTo : public test::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        SceneManager::CreateScene("nearest");
    }
    // Builds a named object at a world position. The returned pointer leads into that object and
    // is good for as long as the object lives.
    static Transform* At(const char* name, const Vector3& position) {
        GameObject* object = GameObject::Create(name);
        object->GetTransform().SetPosition(position);
        return &object->GetTransform();
    }
};

TEST_F(ListExtensionsNearestTo, ChoosesTheSmallestDistanceAndTheEarlierOnTies) {
    Transform* far = At("far", {10, 0, 0});
    Transform* tieA = At("tieA", {0, 0, 2});
    Transform* tieB = At("tieB", {0, 2, 0});
    Transform* parent = At("parent", {5, 0, 0});
    Transform* child = At("child", {0, 0, 0});
    child->SetParent(parent, false);  // world position (5, 0, 0): world, not local, positions count

    const std::vector<Transform*> list{far, tieA, tieB, child};
    // From the origin, far is 10 away, child 5, and both ties 2. The next line swaps the ties to
    // show that list order decides, not the axis.
    EXPECT_EQ(ListExtensions::NearestTo(list, Vector3{0, 0, 0}), tieA);
    EXPECT_EQ(ListExtensions::NearestTo(std::vector<Transform*>{tieB, tieA}, Vector3{0, 0, 0}), tieB);
    // From (6, 0, 0) the child is 1 away and far is 4 away. If its local position (0, 0, 0) were
    // used, the child would be 6 away and far would win.
    EXPECT_EQ(ListExtensions::NearestTo(list, Vector3{6, 0, 0}), child);
    EXPECT_EQ(ListExtensions::NearestTo(list, *far), far);  // a scene object as the target
    EXPECT_EQ(ListExtensions::NearestTo(list, far->GetGameObject()), far);
}

TEST_F(ListExtensionsNearestTo, SkipsMissingElementsAndGivesNoneForEmptyLists) {
    Transform* a = At("a", {3, 0, 0});
    Transform* b = At("b", {1, 0, 0});
    // The null comes first, so it must be skipped before there is a candidate to compare with.
    const std::vector<Transform*> withNull{nullptr, a};
    EXPECT_EQ(ListExtensions::NearestTo(withNull, Vector3{0, 0, 0}), a);
    EXPECT_EQ(ListExtensions::NearestTo(std::vector<Transform*>{}, Vector3{0, 0, 0}), nullptr);
    EXPECT_EQ(ListExtensions::NearestTo(static_cast<const std::vector<Transform*>*>(nullptr), Vector3{}),
              nullptr);

    // A destroyed object counts as none.
    const std::vector<Ref<Transform>> refs{Ref<Transform>(b), Ref<Transform>(a)};
    // At distance 1 against 3, b would win if it still counted. No step follows, so the reference
    // has to read as none straight after the call.
    Destroy(&b->GetGameObject());
    EXPECT_EQ(ListExtensions::NearestTo(refs, Vector3{0, 0, 0}).Get(), a);
}

}  // namespace
}  // namespace seaside
