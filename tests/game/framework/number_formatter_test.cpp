// Short forms of large numbers: unit choice, exact decimal rounding and the custom numeric patterns.
#include "game/framework/number_formatter.h"

#include <gtest/gtest.h>

#include <string>

namespace seaside {
namespace {

struct FormatCase {
    int number;
    const char* format;
    const char* expected;
};

class NumberFormatterFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(NumberFormatterFormat, WritesTheShortForm) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(NumberFormatter::Format(c.number, c.format), c.expected)
        << c.number << " with \"" << c.format << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    ResourceDisplayPattern, NumberFormatterFormat,
    ::testing::Values(FormatCase{999, "#.##", "999"}, FormatCase{1000, "#.##", "1K"},
                      FormatCase{1500, "#.##", "1.5K"}, FormatCase{1234, "#.##", "1.23K"},
                      FormatCase{1235, "#.##", "1.24K"},
                      // the unit is chosen before the quotient is rounded
                      FormatCase{999'999, "#.##", "1000K"}, FormatCase{999'995, "#.##", "1000K"},
                      FormatCase{1'000'000, "#.##", "1M"}, FormatCase{2'500'000, "#.##", "2.5M"},
                      FormatCase{999'999'999, "#.##", "1000M"}, FormatCase{1'000'000'000, "#.##", "1B"},
                      FormatCase{2'147'483'647, "#.##", "2.15B"}, FormatCase{0, "#.##", "0"},
                      FormatCase{-1500, "#.##", "-1500"}, FormatCase{-2'000'000'000, "#.##", "-2000000000"}));

// Midpoints that binary floating point would round the wrong way (1.005 is 1.00499... as a double).
INSTANTIATE_TEST_SUITE_P(ExactMidpoints, NumberFormatterFormat,
                         ::testing::Values(FormatCase{1005, "#.##", "1.01K"},
                                           FormatCase{1'015'000, "#.##", "1.02M"},
                                           FormatCase{1150, "#.#", "1.2K"}, FormatCase{2'500'000, "#", "3M"},
                                           FormatCase{1'499'999, "#", "1M"},
                                           FormatCase{1'004'999, "#.##", "1M"}));

INSTANTIATE_TEST_SUITE_P(OtherPatterns, NumberFormatterFormat,
                         ::testing::Values(FormatCase{1500, "0.00", "1.50K"},
                                           FormatCase{1000, "0.00", "1.00K"},
                                           FormatCase{1999, "0.00", "2.00K"}, FormatCase{1500, "#.#", "1.5K"},
                                           FormatCase{1234, "#", "1K"}, FormatCase{1500, "00.0", "01.5K"},
                                           FormatCase{999'999, "#,##0", "1,000K"},
                                           FormatCase{1'234'567'890, "", "1.23456789B"},
                                           FormatCase{1500, "#.## 'x'", "1.5 xK"}));

struct DecimalCase {
    bool negative;
    const char* integer;
    const char* fraction;
    const char* format;
    const char* expected;
};

class NumberFormatterDecimal : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(NumberFormatterDecimal, FollowsThePattern) {
    const DecimalCase& c = GetParam();
    EXPECT_EQ(NumberFormatter::FormatDecimal(c.negative, c.integer, c.fraction, c.format), c.expected)
        << c.integer << "." << c.fraction << " with \"" << c.format << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    PatternRules, NumberFormatterDecimal,
    ::testing::Values(DecimalCase{false, "0", "5", "#.##", ".5"},               // '#' drops a zero integer
                      DecimalCase{false, "0", "5", "0.##", "0.5"},              // '0' keeps it
                      DecimalCase{false, "9", "996", "#.##", "10"},             // carry into the integer part
                      DecimalCase{false, "0", "004", "#.##", ""},               // nothing significant remains
                      DecimalCase{false, "1234567", "", "#,##0", "1,234,567"},  // grouping
                      DecimalCase{false, "1234567", "", "#,##0,", "1,235"},     // scaling by a thousand
                      DecimalCase{false, "1234567", "", "#,,", "1"},            // two commas: a million
                      DecimalCase{false, "1234", "5", "0.0\\%", "1234.5%"},     // escaped character
                      DecimalCase{false, "12", "", "\"#\"0", "#12"},            // quoted text is literal
                      DecimalCase{false, "1", "5", "#.#.#", "1.5"},             // later points are ignored
                      DecimalCase{true, "1", "25", "#.#", "-1.3"},  // away from zero when negative
                      DecimalCase{true, "0", "001", "#.##", ""},    // no sign on a zero result
                      DecimalCase{true, "0", "5", "", "-0.5"}));    // empty pattern: every digit

}  // namespace
}  // namespace seaside
