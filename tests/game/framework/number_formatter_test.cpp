// Short forms of large numbers: unit choice, exact decimal rounding, the numeric patterns (custom,
// sections, percentages, standard) and the rejection of the patterns that are not supported.
#include "game/framework/number_formatter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/content/asset_database.h"
#include "engine/core/asset.h"
#include "engine/core/log.h"
#include "support/temp_folder.h"

namespace seaside {
namespace {

// One number, the pattern for it and the full expected text, unit letter included. The number is
// an int, so 2,147,483,647 is the largest value a row can hold.
struct FormatCase {
    int number;
    const char* format;
    const char* expected;
};

// The suites below feed their rows to the single test body that follows; a new case needs a row,
// not a new test.
class NumberFormatterFormat : public ::testing::TestWithParam<FormatCase> {};

// Format picks a unit by size, divides by it, writes the quotient with the pattern and puts the
// unit letter last: 1500 becomes 1.5 and then "1.5K".
TEST_P(NumberFormatterFormat, WritesTheShortForm) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(NumberFormatter::Format(c.number, c.format), c.expected)
        << c.number << " with \"" << c.format << "\"";
}

// Halves round up: 1234 gives 1.234 and "1.23K", while 1235 gives 1.235 and "1.24K". 999,995 gives
// 999.995, which rounds to 1000 but keeps its K. Numbers below a thousand, negative ones included
// however large their size, get no unit.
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

// A '0' keeps its place where '#' drops it: 1999 gives 1.999, then "2.00K", and "00.0" pads 1.5 to
// "01.5". An empty pattern writes every digit of the quotient. The unit follows the whole output,
// literal text included, hence "1.5 xK".
INSTANTIATE_TEST_SUITE_P(OtherPatterns, NumberFormatterFormat,
                         ::testing::Values(FormatCase{1500, "0.00", "1.50K"},
                                           FormatCase{1000, "0.00", "1.00K"},
                                           FormatCase{1999, "0.00", "2.00K"}, FormatCase{1500, "#.#", "1.5K"},
                                           FormatCase{1234, "#", "1K"}, FormatCase{1500, "00.0", "01.5K"},
                                           FormatCase{999'999, "#,##0", "1,000K"},
                                           FormatCase{1'234'567'890, "", "1.23456789B"},
                                           FormatCase{1500, "#.## 'x'", "1.5 xK"}));

// A percent sign multiplies the quotient, not the original number: 1500 becomes 1.5, then 150,
// then "150%K". In quotes it is plain text and 1.5 stays as it is. Standard letters work in either
// case, and a bare F means two decimals, so 1.5 is written "1.50".
INSTANTIATE_TEST_SUITE_P(SectionsPercentAndStandardPatterns, NumberFormatterFormat,
                         ::testing::Values(FormatCase{1500, "#.##;(#.##)", "1.5K"},
                                           FormatCase{1500, "#.##;(#.##);'none'", "1.5K"},
                                           FormatCase{1500, "F1", "1.5K"}, FormatCase{1550, "F1", "1.6K"},
                                           FormatCase{1500, "F", "1.50K"}, FormatCase{1500, "f0", "2K"},
                                           FormatCase{1'234'567, "N2", "1.23M"},
                                           FormatCase{999'999, "N1", "1,000.0K"},
                                           FormatCase{1500, "G", "1.5K"}, FormatCase{1500, "0%", "150%K"},
                                           FormatCase{1500, "P0", "150 %K"}, FormatCase{1500, "#.#'%'", "1.5%K"}));

// The value arrives as a sign and two digit strings, so it is never held in binary floating point.
// Leading zeros in the fraction count: "0" with "004" is 0.004.
struct DecimalCase {
    bool negative;
    const char* integer;
    const char* fraction;
    const char* format;
    const char* expected;
};

class NumberFormatterDecimal : public ::testing::TestWithParam<DecimalCase> {};

// FormatDecimal involves no unit, so these rows check the pattern rules on their own.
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

// The section depends on the rounded value. Minus 0.001 rounds to zero at two decimals, so the
// third section is used although the input is negative; when there are only two sections, the
// first one takes it and no sign is written.
INSTANTIATE_TEST_SUITE_P(
    Sections, NumberFormatterDecimal,
    ::testing::Values(DecimalCase{false, "1", "5", "#.##;(#.##)", "1.5"},
                      DecimalCase{true, "1", "5", "#.##;(#.##)", "(1.5)"},  // no minus sign of its own
                      DecimalCase{true, "1", "5", "#.#;", "-1.5"},          // empty: the first, signed
                      DecimalCase{true, "1", "5", "#.#;;'zero'", "-1.5"},
                      DecimalCase{false, "0", "", "#;-#;'zero'", "zero"},
                      DecimalCase{false, "0", "", "0.0;(0.0)", "0.0"},     // two sections: zero is positive
                      DecimalCase{true, "0", "001", "#.##;(#.##);'zero'", "zero"},  // rounds to zero
                      DecimalCase{false, "0", "001", "0.00;(0.00);'zero'", "zero"},
                      DecimalCase{true, "0", "001", "0.00;(0.00)", "0.00"}));  // the first section, unsigned

// 0.25 times 100 gives "25%", and 0.0015 times 1000 gives 1.5 per mille. P1 turns 0.1234 into
// 12.34, rounds it to 12.3 and puts a space before the sign. G drops the trailing zero of 1.250.
INSTANTIATE_TEST_SUITE_P(
    PercentAndStandard, NumberFormatterDecimal,
    ::testing::Values(DecimalCase{false, "0", "25", "#%", "25%"}, DecimalCase{false, "0", "5", "0.0 %", "50.0 %"},
                      DecimalCase{true, "0", "5", "0.0%", "-50.0%"},
                      DecimalCase{false, "0", "0015", "0.0\xE2\x80\xB0", "1.5\xE2\x80\xB0"},  // per mille
                      DecimalCase{false, "1", "5", "'%'0", "%2"},  // a quoted percent sign multiplies nothing
                      DecimalCase{false, "1234", "5678", "N", "1,234.57"},
                      DecimalCase{false, "0", "1234", "P1", "12.3 %"}, DecimalCase{true, "1", "005", "F2", "-1.01"},
                      DecimalCase{false, "1", "5", "F0", "2"}, DecimalCase{false, "1234567", "", "n0", "1,234,567"},
                      DecimalCase{false, "1", "250", "G", "1.25"}));

class NumberPatternTest : public ::testing::Test {
protected:
    // Only console output is turned off: the tests below still expect LogCapture to see the
    // messages.
    void SetUp() override { Log::SetConsoleEnabled(false); }  // the rejections are logged on purpose
};

// Patterns that are not supported are refused with the reason, never formatted into broken text.
TEST_F(NumberPatternTest, UnsupportedPatternsAreRejectedWithTheReason) {
    struct Case {
        const char* pattern;
        const char* reason;  // a part of the message
    };
    // Positions count from zero: the E in "0.00E+00" is at 4, the open quote in "#.## 'x" at 5. A
    // lone K is read as the name of a standard pattern, while a quoted one is literal text and
    // fails for want of a digit placeholder.
    const Case cases[] = {
        {"0.00E+00", "scientific notation (\"E+0\" at position 4)"},
        {"#e0", "scientific notation"},
        {"E2", "scientific notation"},
        {"G3", "\"G\" with a precision"},
        {"C2", "currency"},
        {"D", "integers only"},
        {"x4", "integers only"},
        {"R", "round-trip"},
        {"K", "\"K\" is not a standard pattern"},
        {"F100", "0 to 99"},
        {"#;#;#;#", "at most three sections"},
        {";(#)", "first section is empty"},
        {"'K'", "no digit placeholder"},
        {"#.## 'x", "the quote ' at position 5 is not closed"},
        {"#\\", "escapes nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        std::string problem;
        EXPECT_FALSE(NumberPattern::Parse(c.pattern, &problem));
        EXPECT_NE(problem.find(c.reason), std::string::npos) << problem;
        // FindProblem must give the very text that Parse writes out, so that either can be used
        // for a message. For a valid pattern it gives an empty string, as the second loop checks.
        EXPECT_EQ(NumberPattern::FindProblem(c.pattern), problem);

        // Declared inside the loop and after the parsing calls, so each case begins with an empty
        // capture and the message found comes from Format.
        LogCapture log;
        // A refused pattern given as text also drops the unit: 1500 is written as "1500", not
        // "1.5K".
        EXPECT_EQ(NumberFormatter::Format(1500, c.pattern), "1500") << "the number in full, never garbage";
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("Number pattern \"") + c.pattern +
                                                      "\" is not supported (" + problem +
                                                      "); the number is written in full"));
    }
    // Unquoted letters are allowed as literal text, as in "EUR #", and a backslash turns the E of
    // the last pattern into plain text instead of an exponent.
    for (const char* fine : {"", "#.##", "#.##;(#.##);'zero'", "F1", "N2", "P", "G", "EUR #", "0.0\\E0"}) {
        SCOPED_TRACE(fine);
        EXPECT_EQ(NumberPattern::FindProblem(fine), "");
    }
}

TEST_F(NumberPatternTest, APatternWrittenInCodeIsParsedOnceAndABadOneIsLogged) {
    const NumberPattern pattern("#.##;(#.##)");
    EXPECT_EQ(NumberFormatter::Format(2'500'000, pattern), "2.5M");
    // Apply takes a sign and digit strings as FormatDecimal does, and adds no unit. Minus 2.5
    // selects the second section, which brings its own parentheses.
    EXPECT_EQ(pattern.Apply(true, "2", "5"), "(2.5)");

    LogCapture log;
    const NumberPattern bad("0.0E0");
    // The constructor logs the problem. Using the object afterwards logs nothing more, so the
    // second error counted below comes from the text pattern "C".
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    // Unlike a bad pattern passed as text, a bad pattern object keeps the unit: 1234 becomes 1.234
    // and "1.234K".
    EXPECT_EQ(NumberFormatter::Format(1234, bad), "1.234K") << "every significant digit";
    EXPECT_EQ(NumberFormatter::FormatDecimal(false, "1", "5", "C"), "1.5");
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

// The smallest asset with a pattern field, so that the test can send a pattern through the same
// loading path as authored content.
class NumberPatternAsset : public Asset {
    SEASIDE_TYPE(NumberPatternAsset, Asset)

public:
    NumberPattern _numberFormat{"#.##"};
};

}  // namespace

// The registered name is the key used in the JSON files below, and it is also the last part of the
// error pointer, so the three must agree.
SEASIDE_REGISTER(NumberPatternAsset) { t.Field("_numberFormat", &NumberPatternAsset::_numberFormat); }

namespace {

// An authored pattern is checked as it is read: a bad one is a content error at its file and pointer.
TEST_F(NumberPatternTest, AnAuthoredPatternIsCheckedAtItsFileAndPointer) {
    test::TempFolder folder;
    // The value goes in as raw JSON, so a string brings its own quotes and the bare 2 stays a
    // number. The stream is a temporary, closed at the end of the statement, so the file is
    // complete before it is loaded.
    const auto write = [&](const char* name, const std::string& value) {
        std::ofstream(folder.Path() + "/" + name)
            << R"({"type": "NumberPatternAsset", "fields": {"_numberFormat": )" << value << "}}";
    };
    // The pattern ends in a parenthesis followed by a quote, which would close a plain raw string
    // early; the p delimiter prevents that.
    write("good.json", R"p("#.##;(#.##)")p");
    write("scientific.json", R"("0.0E+0")");
    write("number.json", "2");
    AssetDatabase assets(folder.Path());

    std::vector<ContentError> errors;
    // The cast gives null both for a failed load and for an asset of another type, and the
    // assertion then stops the test before the pointer is used.
    auto* good = dynamic_cast<NumberPatternAsset*>(assets.Load("good.json", errors));
    ASSERT_NE(good, nullptr);
    EXPECT_TRUE(errors.empty()) << ContentErrors::Join(errors);
    // The text read back differs from the field's default "#.##", which shows that the file's
    // value replaced it.
    EXPECT_EQ(good->_numberFormat.Text(), "#.##;(#.##)");

    assets.Load("scientific.json", errors);
    assets.Load("number.json", errors);
    // Both failed loads add to the same list, in load order. Stopping here on a wrong count keeps
    // the indexing below within range.
    ASSERT_EQ(errors.size(), 2u) << ContentErrors::Join(errors);
    EXPECT_EQ(errors[0].file, "scientific.json");
    EXPECT_EQ(errors[0].pointer, "/fields/_numberFormat");
    EXPECT_NE(errors[0].message.find("expected a number pattern, found \"0.0E+0\": scientific notation"),
              std::string::npos)
        << errors[0].message;
    // A value of the wrong JSON type is reported by type, without a pattern problem, since there
    // is no text to parse.
    EXPECT_EQ(errors[1].file, "number.json");
    EXPECT_EQ(errors[1].message, "expected a number pattern (string), found integer");
}

}  // namespace
}  // namespace seaside
