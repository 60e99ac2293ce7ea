// Integer and float bounds, and layer mask membership.
#include <gtest/gtest.h>

#include <cstdint>

#include "game/framework/float_extensions.h"
#include "game/framework/int_extensions.h"
#include "game/framework/layer_mask_extensions.h"

namespace seaside {
namespace {

// One row serves both clamps: the values are whole numbers, so the casts to int lose nothing. The
// last field is the expected result.
struct BoundsCase {
    float value, min, max;
    float clamped;
};

// The order matters only when the bounds are inverted: 5 in [10, 0] is below min and gives 10,
// where testing the upper bound first would give 0. 20 passes the lower test and then falls to the
// max of 0.
TEST(BoundsExtensions, ClampChecksTheLowerBoundFirst) {
    const BoundsCase cases[] = {
        {5, 0, 10, 5},   {-1, 0, 10, 0},  {11, 0, 10, 10},
        {0, 0, 10, 0},   {10, 0, 10, 10}, {5, 10, 0, 10},  // inverted bounds: below min gives min
        {-5, 10, 0, 10},                                   // still below min
        {20, 10, 0, 0},                                    // not below min, above max: max
    };
    for (const BoundsCase& c : cases) {
        EXPECT_EQ(FloatExtensions::Clamp(c.value, c.min, c.max), c.clamped)
            << c.value << " in [" << c.min << ", " << c.max << "]";
        EXPECT_EQ(
            IntExtensions::Clamp(static_cast<int>(c.value), static_cast<int>(c.min), static_cast<int>(c.max)),
            static_cast<int>(c.clamped));
    }
}

// MoreThan returns the larger of value and bound, LessThan the smaller: 3 against 5 gives 5 from
// the first and 3 from the second.
TEST(BoundsExtensions, MoreThanAndLessThanAreOneSidedBounds) {
    EXPECT_EQ(IntExtensions::MoreThan(3, 5), 5);
    EXPECT_EQ(IntExtensions::MoreThan(7, 5), 7);
    EXPECT_EQ(IntExtensions::LessThan(3, 5), 3);
    EXPECT_EQ(IntExtensions::LessThan(7, 5), 5);
    EXPECT_EQ(FloatExtensions::MoreThan(0.5f, 1.0f), 1.0f);
    EXPECT_EQ(FloatExtensions::LessThan(0.5f, 0.25f), 0.25f);
    EXPECT_EQ(FloatExtensions::Clamp01(-0.5f), 0.0f);
    EXPECT_EQ(FloatExtensions::Clamp01(0.25f), 0.25f);
    EXPECT_EQ(FloatExtensions::Clamp01(1.5f), 1.0f);
}

TEST(LayerMaskExtensions, TestsTheBitOfTheLayerModulo32) {
    struct Case {
        std::uint32_t mask;
        int layer;
        bool included;
    };
    // The layer wraps into 0 to 31, so 32 tests bit 0. A layer of -1 must reach bit 31, which a
    // plain % would miss because it yields -1 in C++.
    const Case cases[] = {
        {0b10, 1, true}, {0b10, 0, false},     {0b10, 33, true},  // 33 tests bit 1
        {0b1, 32, true}, {1u << 31, 31, true}, {1u << 31, -1, true}, {0xFFFFFFFEu, 0, false}, {0, 5, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LayerMaskExtensions::Includes(c.mask, c.layer), c.included)
            << "mask " << c.mask << " layer " << c.layer;
        // The signed overload must read the same bits, including the mask with bit 31 set, which
        // is negative as an int.
        EXPECT_EQ(LayerMaskExtensions::Includes(static_cast<int>(c.mask), c.layer), c.included);
    }
}

}  // namespace
}  // namespace seaside
