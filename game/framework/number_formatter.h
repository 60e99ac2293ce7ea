#pragma once
// NumberFormatter: the short form of large numbers shown in the UI ("1.5K", "2.15B"), and
// NumberPattern, the numeric pattern it formats the quotient with.
//
// Patterns (the decimal separator is '.', the group separator ',', as everywhere in the game):
// - empty or "G": every significant digit;
// - standard: "F<n>" fixed n decimals, "N<n>" the same with digit grouping, "P<n>" a percentage
//   (times 100, written "n %"); n is 0 … 99 and defaults to 2; the letter may be lower case;
// - custom: '0' (a digit, padded with zero), '#' (a digit if significant), '.' (the decimal point,
//   dropped when no fraction digit follows; later points are ignored), ',' (digit grouping between
//   integer placeholders, or a division by 1,000 per comma right before the point or at the end),
//   '%' (times 100, written '%'), "‰" (times 1,000), quoted text and '\' escapes as literals; any
//   other character is copied. Up to three sections separated by ';': positive (and zero);
//   negative (written without an automatic minus sign; empty: the first section, with the sign);
//   zero (also for a number that rounds to zero). Rounding goes half away from zero.
// Anything else is rejected, with a message saying why: scientific notation ("E0", "E"), the
// currency, integer-only and round-trip formats ("C", "D", "X", "R"), "G" with a precision, other
// single letters, more than three sections, an empty first section, a first section without a
// digit placeholder, an unclosed quote and a trailing '\'. An authored pattern is checked when the
// content is read (FieldTraits<NumberPattern>), so a bad one is a content error at its file and
// JSON pointer; a bad pattern given in code is logged and the number is written in full.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/registry.h"

namespace seaside {

class NumberPattern {
public:
    // The empty pattern: every significant digit.
    NumberPattern() = default;
    // A pattern written in code; an unsupported one is logged and formats like the empty pattern.
    explicit NumberPattern(std::string_view text);

    // The pattern, or none with the reason in `problem` (when given).
    static std::optional<NumberPattern> Parse(std::string_view text, std::string* problem = nullptr);
    // Empty when the pattern is supported, otherwise why it is not.
    static std::string FindProblem(std::string_view text);

    const std::string& Text() const { return _text; }

    // Formats the exact decimal `integerPart`.`fractionDigits` (decimal digit strings).
    std::string Apply(bool negative, std::string_view integerPart, std::string_view fractionDigits) const;

    bool operator==(const NumberPattern& other) const { return _text == other._text; }

private:
    struct Token {
        enum class Kind : std::uint8_t { Digit, Point, Comma, Percent, Literal };
        Kind kind;
        bool zero = false;  // a '0' placeholder (a '#' otherwise)
        std::string text;   // the literal, or the written percent or per-mille sign
    };
    struct Section {
        std::vector<Token> tokens;
        int multiplierDigits = 0;  // 2 per '%', 3 per per-mille sign: the point moves right
        int scalingDigits = 0;     // 3 per scaling comma: the point moves left
        bool grouping = false;
        bool hasPlaceholder = false;
    };
    struct Written {
        std::string text;
        bool nonZero = false;  // a non-zero digit remains after rounding
    };

    static std::optional<std::string> ParseStandard(std::string_view text, std::string& problem);
    bool ParseCustom(std::string_view text, std::string& problem);
    static void Analyse(Section& section);
    static Written WriteSection(const Section& section, std::string integer, std::string fraction);

    std::string _text;
    bool _general = true;  // the empty pattern or "G"
    std::vector<Section> _sections;
};

namespace NumberFormatter {

// Numbers from 1,000 up are divided by 1,000, 1,000,000 or 1,000,000,000 (chosen before formatting,
// so 999,999 gives "1000K"), formatted with the numeric pattern and suffixed with "K", "M" or "B".
// Smaller numbers, negative ones included, are written as plain integers. The quotient is exact
// decimal arithmetic. With an unsupported pattern (logged) the number is written in full.
std::string Format(int number, std::string_view format);
std::string Format(int number, const NumberPattern& pattern);

// Formats the exact decimal `integerPart`.`fractionDigits` with a pattern (see NumberPattern); an
// unsupported pattern is logged and every significant digit is written.
std::string FormatDecimal(bool negative, std::string_view integerPart, std::string_view fractionDigits,
                          std::string_view format);

}  // namespace NumberFormatter

// Authored patterns are strings, checked as they are read.
template <>
struct FieldTraits<NumberPattern> {
    static std::string TypeName() { return "number pattern"; }
    static bool Read(NumberPattern& f, const Json& j, LoadContext& ctx, const std::string& p);
    static Json Write(const NumberPattern& f) { return f.Text(); }
    static void Copy(const NumberPattern& s, NumberPattern& t, const CopyContext&) { t = s; }
};

}  // namespace seaside
