// Easing functions: reference values of the classic formulas, exact ends, and names for content.
#include "engine/easing/ease.h"

#include <gtest/gtest.h>

#include <string>

namespace seaside {
namespace {

// t is the progress from 0 to 1. The expected value may leave that range, as the Back and Elastic
// rows do.
struct EaseSample {
    Ease ease;
    float t;
    float expected;
};

class EaseValueTest : public ::testing::TestWithParam<EaseSample> {};

TEST_P(EaseValueTest, MatchesTheReferenceCurve) {
    const EaseSample& s = GetParam();
    // The table holds rounded decimals, so the match is within 1e-5 and not exact. The message
    // names the ease and the time, since generated cases are otherwise told apart only by number.
    EXPECT_NEAR(Easing::Evaluate(s.ease, s.t), s.expected, 1e-5f) << Easing::Name(s.ease) << " at " << s.t;
}

INSTANTIATE_TEST_SUITE_P(
    Table, EaseValueTest,
    ::testing::Values(
        EaseSample{Ease::Linear, 0.3f, 0.3f}, EaseSample{Ease::InSine, 0.5f, 0.2928932f},
        EaseSample{Ease::OutSine, 0.5f, 0.7071068f}, EaseSample{Ease::InOutSine, 0.25f, 0.1464466f},
        EaseSample{Ease::InQuad, 0.5f, 0.25f}, EaseSample{Ease::OutQuad, 0.5f, 0.75f},
        EaseSample{Ease::InOutQuad, 0.25f, 0.125f}, EaseSample{Ease::InOutQuad, 0.75f, 0.875f},
        EaseSample{Ease::InCubic, 0.5f, 0.125f}, EaseSample{Ease::OutCubic, 0.5f, 0.875f},
        EaseSample{Ease::InOutCubic, 0.25f, 0.0625f}, EaseSample{Ease::InQuart, 0.5f, 0.0625f},
        EaseSample{Ease::OutQuart, 0.5f, 0.9375f}, EaseSample{Ease::InQuint, 0.5f, 0.03125f},
        EaseSample{Ease::OutQuint, 0.5f, 0.96875f}, EaseSample{Ease::InOutQuint, 0.75f, 0.984375f},
        EaseSample{Ease::InExpo, 0.5f, 0.03125f}, EaseSample{Ease::OutExpo, 0.5f, 0.96875f},
        EaseSample{Ease::InOutExpo, 0.25f, 0.015625f}, EaseSample{Ease::InCirc, 0.5f, 0.1339746f},
        EaseSample{Ease::OutCirc, 0.5f, 0.8660254f}, EaseSample{Ease::InOutCirc, 0.25f, 0.0669873f},
        EaseSample{Ease::InBack, 0.5f, -0.0876975f}, EaseSample{Ease::OutBack, 0.5f, 1.0876975f},
        EaseSample{Ease::InOutBack, 0.25f, -0.0996818f}, EaseSample{Ease::OutElastic, 0.5f, 1.015625f},
        EaseSample{Ease::InElastic, 0.5f, -0.015625f}, EaseSample{Ease::OutBounce, 0.5f, 0.765625f},
        EaseSample{Ease::InBounce, 0.5f, 0.234375f}, EaseSample{Ease::InOutBounce, 0.25f, 0.1171875f}));

TEST(EaseTest, EveryNamedEaseStartsAtZeroEndsAtOneAndRoundTripsItsName) {
    // Walks the enum's own name table, so an ease added there is checked without a change here.
    for (const auto& [ease, name] : EnumNames<Ease>::values) {
        // Custom has an entry in the name table, but neither the end values nor the name round
        // trip are checked for it.
        if (ease == Ease::Custom) continue;
        EXPECT_FLOAT_EQ(Easing::Evaluate(ease, 0.0f), 0.0f) << name;
        EXPECT_FLOAT_EQ(Easing::Evaluate(ease, 1.0f), 1.0f) << name;
        EXPECT_EQ(Easing::Parse(name), ease);
        EXPECT_EQ(Easing::Name(ease), std::string(name));
    }
    // Names must match in case as well; an unknown or empty name gives an empty optional and no
    // default ease.
    EXPECT_FALSE(Easing::Parse("inoutsine").has_value());
    EXPECT_FALSE(Easing::Parse("").has_value());
}

TEST(EaseTest, BackOvershootIsAdjustable) {
    // A larger overshoot dips further below the start.
    EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.3f, 4.0f), Easing::Evaluate(Ease::InBack, 0.3f));
    // With no overshoot the Back formula loses its extra term and becomes the cubic one: at 0.6
    // both give 1 - 0.4³ = 0.936.
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::OutBack, 0.6f, 0.0f), Easing::Evaluate(Ease::OutCubic, 0.6f));
}

}  // namespace
}  // namespace seaside
