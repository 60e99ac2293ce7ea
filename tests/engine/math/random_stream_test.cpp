/*
 * Checks that a seeded stream repeats its sequence, leaves the shared generator alone and keeps
 * its results within bounds. Draw collects values into a vector so that whole sequences can be
 * compared at once.
 */
#include "engine/math/random_stream.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/math/random.h"

namespace seaside {
namespace {

std::vector<float> Draw(RandomStream& stream, int count) {
    std::vector<float> values;
    for (int i = 0; i < count; ++i) values.push_back(stream.Range(-10.0f, 10.0f));
    return values;
}

TEST(RandomStreamTest, ASeedReplaysItsSequenceWithoutTouchingTheSharedGenerator) {
    Random::InitState(42);
    const float sharedFirst = Random::Value();
    // Seeding again rewinds the shared generator, so the last check sees sharedFirst only if no
    // stream has drawn from it in between.
    Random::InitState(42);

    RandomStream a(7);
    const std::vector<float> first = Draw(a, 16);
    a.Seed(7);
    EXPECT_EQ(Draw(a, 16), first);
    RandomStream b(8);
    EXPECT_NE(Draw(b, 16), first);

    EXPECT_EQ(Random::Value(), sharedFirst) << "streams draw from their own engine";
}

TEST(RandomStreamTest, RangesStayInsideTheirBounds) {
    RandomStream stream(1);
    for (int i = 0; i < 1000; ++i) {
        // The integer range leaves out its maximum, giving 3, 4 or 5, while the float range may
        // reach its own.
        const int n = stream.Range(3, 6);
        EXPECT_GE(n, 3);
        EXPECT_LT(n, 6);
        const float f = stream.Range(-1.0f, 2.0f);
        EXPECT_GE(f, -1.0f);
        EXPECT_LE(f, 2.0f);
        EXPECT_LE(glm::length(stream.InsideUnitCircle()), 1.0f);
        EXPECT_NEAR(glm::length(stream.OnUnitSphere()), 1.0f, 1e-5f);
    }
    EXPECT_EQ(stream.Range(5, 5), 5) << "an empty range gives its minimum";
}

}  // namespace
}  // namespace seaside
