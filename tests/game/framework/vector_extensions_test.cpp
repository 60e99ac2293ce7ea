// Vector helpers: component replacement, ignored axes, and random vectors drawn in x-then-y/z order.
#include "game/framework/vector_extensions.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/math/random.h"

namespace seaside {
namespace {

using namespace VectorExtensions;

// Each helper returns a new vector and leaves its input as it was, which is why v and w can be
// constants used throughout. WithZ turns a Vector2 into a Vector3, and XyToXz moves y into z and
// takes the new y as its second argument: (1, 2) with 5 gives (1, 5, 2).
TEST(VectorExtensions, ReplaceOneComponent) {
    const Vector3 v{1, 2, 3};
    EXPECT_EQ(WithX(v, 9), Vector3(9, 2, 3));
    EXPECT_EQ(WithY(v, 9), Vector3(1, 9, 3));
    EXPECT_EQ(WithZ(v, 9), Vector3(1, 2, 9));
    const Vector2 w{1, 2};
    EXPECT_EQ(WithX(w, 9), Vector2(9, 2));
    EXPECT_EQ(WithY(w, 9), Vector2(1, 9));
    EXPECT_EQ(WithZ(w, 9), Vector3(1, 2, 9));
    EXPECT_EQ(XyToXz(w, 5), Vector3(1, 5, 2));
}

TEST(VectorExtensions, IgnoreAxisZeroesOrCopiesEveryFlaggedComponent) {
    const Vector3 v{1, 2, 3};
    const Vector3 source{-1, -2, -3};
    // Runs through all eight flag combinations, with bit 1 for x, 2 for y and 4 for z. For 5, x
    // and z are ignored: the result is (0, 2, 0), or (-1, 2, -3) when a source is given.
    for (int bits = 0; bits < 8; ++bits) {
        const Axis flags = static_cast<Axis>(bits);
        const bool x = bits & 1, y = bits & 2, z = bits & 4;
        EXPECT_EQ(IgnoreAxis(v, flags), Vector3(x ? 0 : 1, y ? 0 : 2, z ? 0 : 3)) << "flags " << bits;
        EXPECT_EQ(IgnoreAxis(v, flags, source), Vector3(x ? -1 : 1, y ? -2 : 2, z ? -3 : 3))
            << "flags " << bits;
    }
    EXPECT_EQ(IgnoreAxis(v, Axis::X | Axis::Z), Vector3(0, 2, 0));
}

TEST(VectorUtils, DrawsXFirstThenTheSecondComponentFromTheSharedGenerator) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table cannot capture anything.
        Vector3 (*draw)();
        float minA, maxA, minB, maxB;
        int secondIndex;  // 1 for y, 2 for z
    };
    const Case cases[] = {
        {"RandomXY(min, max)", [] { return VectorUtils::RandomXY(-2, 5); }, -2, 5, -2, 5, 1},
        {"RandomXZ(min, max)", [] { return VectorUtils::RandomXZ(-2, 5); }, -2, 5, -2, 5, 2},
        {"RandomXY(4 ranges)", [] { return VectorUtils::RandomXY(0, 1, 10, 20); }, 0, 1, 10, 20, 1},
        {"RandomXZ(4 ranges)", [] { return VectorUtils::RandomXZ(0, 1, 10, 20); }, 0, 1, 10, 20, 2},
    };
    for (const Case& c : cases) {
        Random::InitState(42);
        const float a = Random::Range(c.minA, c.maxA);
        const float b = Random::Range(c.minB, c.maxB);
        // Seeding again with the same number replays the sequence, so the helper must draw the
        // same a and b. A helper that drew its second component first would get them swapped.
        Random::InitState(42);
        const Vector3 v = c.draw();
        Vector3 expected{a, 0, 0};
        // The component that is not drawn has to stay 0.
        expected[c.secondIndex] = b;
        EXPECT_EQ(v, expected) << c.name;
    }
}

TEST(VectorUtils, RandomInsideShapesStayWithinTheRadius) {
    // The fixed seed makes the 500 draws of each shape the same on every run, so the lower bounds
    // below cannot fail by chance.
    Random::InitState(3);
    float longestCircle = 0, longestSphere = 0;
    for (int i = 0; i < 500; ++i) {
        longestCircle = std::max(longestCircle, glm::length(VectorUtils::RandomInsideCircle(3)));
        longestSphere = std::max(longestSphere, glm::length(VectorUtils::RandomInsideSphere(3)));
    }
    EXPECT_LE(longestCircle, 3.0f + 1e-5f);
    EXPECT_LE(longestSphere, 3.0f + 1e-5f);
    EXPECT_GT(longestCircle, 2.5f);  // scaled, not left on the unit shape
    EXPECT_GT(longestSphere, 2.5f);
}

}  // namespace
}  // namespace seaside
