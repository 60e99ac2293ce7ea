/*
 * Formats exact decimals held as digit strings, so no binary fraction error enters the result.
 * Parse turns a pattern text into sections of tokens, first rewriting a standard pattern such as
 * "F2" as its custom equivalent, and Analyse then works out what the commas of each section mean.
 * Apply chooses a section by sign and by zero, and WriteSection shifts the point, rounds, pads and
 * merges the digits with the tokens. On top of this, Format splits an int into quotient and
 * remainder for the K, M and B forms, while the FieldTraits reader reports a bad authored pattern
 * with its place in the content.
 */
#include "game/framework/number_formatter.h"

#include <cctype>
#include <cstddef>
#include <utility>

#include "game/framework/velto_logger.h"

namespace seaside {
namespace {

constexpr std::string_view PerMille = "\xE2\x80\xB0";  // U+2030, in UTF-8

// Empty strings count as zero, which matters because moving the point or stripping zeros can leave
// either part empty.
bool HasNonZeroDigit(std::string_view integer, std::string_view fraction) {
    return integer.find_first_not_of('0') != std::string_view::npos ||
           fraction.find_first_not_of('0') != std::string_view::npos;
}

// "007" gives "7" and "000" gives an empty string; callers put back the zeros they need.
std::string StripLeadingZeros(std::string_view digits) {
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? std::string() : std::string(digits.substr(first));
}

// Adds one unit in the last place of integer.fraction (both decimal digit strings).
void IncrementLastDigit(std::string& integer, std::string& fraction) {
    // The carry runs leftwards through the nines: 1.99 becomes 1.90, then 1.00, then 2.00.
    for (std::size_t i = fraction.size(); i-- > 0;) {
        if (fraction[i] != '9') {
            ++fraction[i];
            return;
        }
        fraction[i] = '0';
    }
    for (std::size_t i = integer.size(); i-- > 0;) {
        if (integer[i] != '9') {
            ++integer[i];
            return;
        }
        integer[i] = '0';
    }
    // Reached only when no digit could absorb the carry, so the number grows by a digit: 9.9
    // becomes 10.0, and an empty integer part becomes "1".
    integer.insert(integer.begin(), '1');
}

// Rounds to `keep` fraction digits, a half going away from zero.
void Round(std::string& integer, std::string& fraction, std::size_t keep) {
    if (fraction.size() <= keep) return;
    // The first dropped digit alone decides: keeping one digit, 0.45 gives 0.5 and 0.449 gives
    // 0.4. It must be read before the resize removes it, and the resize must come before the
    // increment so that the carry starts at the last kept digit.
    const bool up = fraction[keep] >= '5';
    fraction.resize(keep);
    if (up) IncrementLastDigit(integer, fraction);
}

void TrimTrailingZeros(std::string& fraction, std::size_t minimum) {
    while (fraction.size() > minimum && fraction.back() == '0') fraction.pop_back();
}

// Multiplies integer.fraction by 10^digits (digits > 0) or divides it by 10^-digits.
void MovePoint(std::string& integer, std::string& fraction, int digits) {
    // Moving 1.5 by 2 pads the fraction to "50" and appends it, giving integer "150" and an empty
    // fraction.
    if (digits > 0) {
        const auto n = static_cast<std::size_t>(digits);
        if (fraction.size() < n) fraction.append(n - fraction.size(), '0');
        integer += fraction.substr(0, n);
        fraction.erase(0, n);
    } else if (digits < 0) {
        // Moving 12.5 by -3 pads the integer to "012" and puts it before the fraction, giving an
        // empty integer and the fraction "0125".
        const auto n = static_cast<std::size_t>(-digits);
        if (integer.size() < n) integer.insert(0, n - integer.size(), '0');
        fraction.insert(0, integer.substr(integer.size() - n));
        integer.resize(integer.size() - n);
    }
}

// Works on its own copies of the digits: "007" and "50" give "7.5". A negative zero loses its
// sign.
std::string FormatGeneral(bool negative, std::string integer, std::string fraction) {
    TrimTrailingZeros(fraction, 0);
    integer = StripLeadingZeros(integer);
    if (integer.empty()) integer = "0";
    std::string out = negative && HasNonZeroDigit(integer, fraction) ? "-" : "";
    out += integer;
    if (!fraction.empty()) out += "." + fraction;
    return out;
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

// --- parsing ---------------------------------------------------------------------------------

NumberPattern::NumberPattern(std::string_view text) {
    std::string problem;
    // On failure nothing is assigned, so the object keeps its default members: Text() is empty,
    // and it compares equal to the empty pattern.
    if (std::optional<NumberPattern> parsed = Parse(text, &problem)) {
        *this = std::move(*parsed);
        return;
    }
    VeltoLogger::Error("Number pattern " + Quoted(text) + " is not supported (" + problem +
                       "); every significant digit is written");
}

std::string NumberPattern::FindProblem(std::string_view text) {
    std::string problem;
    Parse(text, &problem);
    return problem;
}

// `reason` is the error flag. ParseStandard returns none both for a custom pattern and for a
// rejected one, and only a filled `reason` tells them apart.
std::optional<NumberPattern> NumberPattern::Parse(std::string_view text, std::string* problem) {
    std::string reason;
    NumberPattern pattern;
    // Stored before `text` is redirected to the expansion, so Text() and operator== see "F2" and
    // not "0.00".
    pattern._text = std::string(text);
    if (text.empty()) return pattern;
    std::optional<std::string> custom = ParseStandard(text, reason);
    if (reason.empty() && custom) {
        if (custom->empty()) return pattern;  // "G": the general form
        // From here `text` views the buffer of `custom`, which therefore has to stay alive until
        // ParseCustom returns.
        text = *custom;
    }
    if (reason.empty() && pattern.ParseCustom(text, reason)) {
        // The general flag is cleared only after the sections have been parsed and checked,
        // because Apply indexes `_sections` as soon as it is false.
        pattern._general = false;
        return pattern;
    }
    if (problem) *problem = reason;
    return std::nullopt;
}

// A standard pattern is one letter and at most a few digits. Returns the custom pattern it stands
// for (empty for the general form), none for a custom pattern, or sets `problem`.
std::optional<std::string> NumberPattern::ParseStandard(std::string_view text, std::string& problem) {
    // Needs a non-empty text, which Parse ensures by returning early for an empty one.
    const char letter = text[0];
    if (!std::isalpha(static_cast<unsigned char>(letter))) return std::nullopt;
    const std::string_view digits = text.substr(1);
    // A character other than a digit after the letter makes the whole text custom: "x0.0" is
    // custom, while "x0" is read as a standard pattern and rejected.
    for (const char c : digits)
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    if (digits.size() > 2) {
        problem = "the precision of a standard pattern is 0 to 99";
        return std::nullopt;
    }
    // "N" uses 2 decimals and gives "#,##0.00"; "N0" gives "#,##0" without a point. The length
    // check above keeps the value within stoi's range.
    const int precision = digits.empty() ? 2 : std::stoi(std::string(digits));
    const std::string decimals = precision > 0 ? "." + std::string(static_cast<std::size_t>(precision), '0') : "";
    switch (std::toupper(static_cast<unsigned char>(letter))) {
        case 'F':
            return "0" + decimals;
        case 'N':
            return "#,##0" + decimals;
        case 'P':
            return "#,##0" + decimals + " %";
        case 'G':
            if (digits.empty()) return std::string();
            problem = "\"G\" with a precision may switch to scientific notation, which is not supported";
            return std::nullopt;
        case 'E':
            problem = "scientific notation is not supported";
            return std::nullopt;
        case 'C':
            problem = "the currency pattern \"C\" is not supported: the game has no currency sign";
            return std::nullopt;
        case 'D':
        case 'X':
            problem = std::string("\"") + letter + "\" formats integers only, and the short form has a fraction";
            return std::nullopt;
        case 'R':
            problem = "the round-trip pattern \"R\" is not supported";
            return std::nullopt;
        default:
            problem = std::string("\"") + letter + "\" is not a standard pattern (F, N, P or G)";
            return std::nullopt;
    }
}

bool NumberPattern::ParseCustom(std::string_view text, std::string& problem) {
    // One section exists from the start, so `_sections.back()` is valid for the first token.
    _sections.assign(1, Section{});
    bool seenPoint = false;
    const auto add = [this](Token token) { _sections.back().tokens.push_back(std::move(token)); };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
            case '0':
            case '#':
                add({Token::Kind::Digit, c == '0', {}});
                break;
            case '.':
                if (!seenPoint) add({Token::Kind::Point, false, {}});
                seenPoint = true;
                break;
            case ',':
                add({Token::Kind::Comma, false, {}});
                break;
            case '%':
                add({Token::Kind::Percent, false, "%"});
                _sections.back().multiplierDigits += 2;
                break;
            case ';':
                if (_sections.size() == 3) {
                    problem = "a pattern has at most three sections (positive;negative;zero)";
                    return false;
                }
                _sections.emplace_back();
                seenPoint = false;
                break;
            case '\'':
            case '"': {
                // The literal ends at the next quote of the same kind, so the other kind may stand
                // inside it, and a backslash there is an ordinary character. Empty quotes still
                // add a token, so a section holding only '' counts as present and writes nothing.
                const std::size_t end = text.find(c, i + 1);
                if (end == std::string_view::npos) {
                    problem = std::string("the quote ") + c + " at position " + std::to_string(i) + " is not closed";
                    return false;
                }
                add({Token::Kind::Literal, false, std::string(text.substr(i + 1, end - i - 1))});
                i = end;
                break;
            }
            case '\\':
                if (i + 1 == text.size()) {
                    problem = "the '\\' at the end escapes nothing";
                    return false;
                }
                add({Token::Kind::Literal, false, std::string(1, text[++i])});
                break;
            case 'E':
            case 'e': {
                // An E is scientific notation only when a '0' follows, directly or after one sign:
                // "0E+0" is rejected, while the E in "0 Each" is copied.
                std::size_t next = i + 1;
                if (next < text.size() && (text[next] == '+' || text[next] == '-')) ++next;
                if (next < text.size() && text[next] == '0') {
                    problem = "scientific notation (\"" + std::string(text.substr(i, next - i + 1)) +
                              "\" at position " + std::to_string(i) + ") is not supported";
                    return false;
                }
                add({Token::Kind::Literal, false, std::string(1, c)});
                break;
            }
            default:
                // The per-mille sign takes several bytes and is matched as a whole. Other
                // multi-byte characters become one literal per byte and come out intact, since the
                // tokens are written in order.
                if (text.substr(i, PerMille.size()) == PerMille) {
                    add({Token::Kind::Percent, false, std::string(PerMille)});
                    _sections.back().multiplierDigits += 3;
                    i += PerMille.size() - 1;
                } else {
                    add({Token::Kind::Literal, false, std::string(1, c)});
                }
                break;
        }
    }
    // Runs after the whole text is split, because the meaning of a comma depends on what follows
    // it.
    for (Section& section : _sections) Analyse(section);
    // Only the first section is checked, since Apply falls back on it when another one is missing
    // or empty. Later sections may be empty or hold text alone, as in "0;;none".
    if (_sections.front().tokens.empty()) {
        problem = "the first section is empty";
        return false;
    }
    if (!_sections.front().hasPlaceholder) {
        problem = "the first section has no digit placeholder ('0' or '#'), so the number would never show";
        return false;
    }
    return true;
}

// How a section uses its commas: grouping when one stands between integer placeholders; a division
// by 1,000 for each one after the last integer placeholder (right before the point or at the end).
void NumberPattern::Analyse(Section& section) {
    // Commas stay pending until the next token decides their role. In "#,##0,," the first is
    // followed by a digit and turns on grouping, and the last two stay pending and give a scaling
    // of 6 digits. Commas before the first digit or after the point have no effect.
    bool digitBefore = false;
    int pendingCommas = 0;
    for (const Token& t : section.tokens) {
        if (t.kind == Token::Kind::Point) break;
        if (t.kind == Token::Kind::Digit) {
            if (pendingCommas > 0) section.grouping = true;
            pendingCommas = 0;
            digitBefore = true;
        } else if (t.kind == Token::Kind::Comma && digitBefore) {
            ++pendingCommas;
        }
    }
    section.scalingDigits = pendingCommas * 3;
    // A separate pass, because the loop above stops at the point and would miss the placeholders
    // of ".00".
    for (const Token& t : section.tokens)
        if (t.kind == Token::Kind::Digit) section.hasPlaceholder = true;
}

// --- formatting ------------------------------------------------------------------------------

NumberPattern::Written NumberPattern::WriteSection(const Section& section, std::string integer,
                                                   std::string fraction) {
    // The point moves before rounding, so the digits shown are the ones rounded: 0.1256 with
    // "0.0%" becomes 12.56 and then 12.6.
    MovePoint(integer, fraction, section.multiplierDigits - section.scalingDigits);

    // Placeholder counts: how many fraction digits at most and at least, how many integer digits at least.
    std::size_t integerPlaceholders = 0, minIntegerDigits = 0, maxFraction = 0, minFraction = 0;
    bool afterPoint = false, zeroSeen = false;
    // Every integer placeholder from the first '0' onwards demands a digit, and so does every
    // fraction placeholder up to the last '0'. Thus "#0.0#" needs one integer digit and one
    // fraction digit, and allows two fraction digits.
    for (const Token& t : section.tokens) {
        if (t.kind == Token::Kind::Point) afterPoint = true;
        if (t.kind != Token::Kind::Digit) continue;
        if (afterPoint) {
            ++maxFraction;
            if (t.zero) minFraction = maxFraction;
        } else {
            ++integerPlaceholders;
            zeroSeen = zeroSeen || t.zero;
            if (zeroSeen) ++minIntegerDigits;
        }
    }

    // Rounding comes first because it can carry into the integer and create zeros to trim: 1.999
    // with "0.##" becomes 2.00 and is written "2".
    Round(integer, fraction, maxFraction);
    TrimTrailingZeros(fraction, minFraction);
    if (fraction.size() < minFraction) fraction.append(minFraction - fraction.size(), '0');
    integer = StripLeadingZeros(integer);
    if (integer.size() < minIntegerDigits) integer.insert(0, minIntegerDigits - integer.size(), '0');

    Written written;
    written.nonZero = HasNonZeroDigit(integer, fraction);
    std::string& out = written.text;
    // Integer digits fill the integer placeholders from the right; the first one takes any extra digits.
    const std::size_t digits = integer.size();
    std::size_t next = 0;         // next integer digit to write
    std::size_t placeholder = 0;  // integer placeholders met so far
    std::size_t fractionIndex = 0;
    afterPoint = false;
    auto writeIntegerDigits = [&](std::size_t upTo) {
        for (; next < upTo; ++next) {
            out += integer[next];
            // A comma follows a digit when a multiple of three digits is still to come, so
            // "1234567" gets one after the 1 and one after the 4.
            const std::size_t remaining = digits - 1 - next;
            if (section.grouping && remaining > 0 && remaining % 3 == 0) out += ',';
        }
    };
    for (const Token& t : section.tokens) {
        switch (t.kind) {
            case Token::Kind::Digit:
                if (afterPoint) {
                    // The fraction may be shorter than its placeholders after trimming; the
                    // remaining '#' then write nothing.
                    if (fractionIndex < fraction.size()) out += fraction[fractionIndex];
                    ++fractionIndex;
                } else {
                    ++placeholder;
                    // Placeholder p (1-based) of n ends at digit index digits - (n - p).
                    const std::size_t fromEnd = integerPlaceholders - placeholder;
                    // With "0-00", 12345 is written "123-45": the first placeholder takes three
                    // digits. The guard skips placeholders that have no digit and keeps the
                    // unsigned subtraction from wrapping.
                    if (digits > fromEnd) writeIntegerDigits(digits - fromEnd);
                }
                break;
            case Token::Kind::Point:
                afterPoint = true;
                if (!fraction.empty()) out += '.';
                break;
            case Token::Kind::Comma:
                break;
            case Token::Kind::Percent:
            case Token::Kind::Literal:
                out += t.text;
                break;
        }
    }
    return written;
}

std::string NumberPattern::Apply(bool negative, std::string_view integerPart, std::string_view fractionDigits) const {
    std::string integer(integerPart);
    std::string fraction(fractionDigits);
    if (_general) return FormatGeneral(negative, std::move(integer), std::move(fraction));

    const std::size_t count = _sections.size();
    const auto usable = [&](std::size_t i) { return i < count && !_sections[i].tokens.empty(); };
    // A missing or empty third section hands zero over to the first.
    const std::size_t zeroSection = usable(2) ? 2 : 0;
    if (!HasNonZeroDigit(integer, fraction)) return WriteSection(_sections[zeroSection], "0", "").text;

    // A negative section writes its own signs; the first section, used for a negative, gets '-'.
    const bool ownNegativeSection = negative && usable(1);
    // The digits are moved away here, so the fallback below passes a fresh "0". For example, -0.4
    // with "0;(0)" rounds to zero in the second section and is then written "0" by the first.
    Written written = WriteSection(_sections[ownNegativeSection ? 1 : 0], std::move(integer), std::move(fraction));
    // A number that rounds to zero is written by the zero section (the first without one), unsigned.
    if (!written.nonZero) return WriteSection(_sections[zeroSection], "0", "").text;
    // With the pattern "0", -5 gives "-5"; with "0;(0)" the second section has already written
    // "(5)".
    if (negative && !ownNegativeSection) written.text.insert(0, "-");
    // The explicit move avoids a copy, since a member of a local object is not moved automatically
    // on return.
    return std::move(written.text);
}

// --- the short form --------------------------------------------------------------------------

namespace NumberFormatter {

std::string FormatDecimal(bool negative, std::string_view integerPart, std::string_view fractionDigits,
                          std::string_view format) {
    return NumberPattern(format).Apply(negative, integerPart, fractionDigits);
}

std::string Format(int number, const NumberPattern& pattern) {
    struct Unit {
        int divisor;
        std::size_t fractionWidth;
        const char* suffix;
    };
    // Ordered from the largest divisor down, because the first one that fits is used. Each width
    // equals the number of zeros in its divisor.
    static constexpr Unit Units[] = {{1'000'000'000, 9, "B"}, {1'000'000, 6, "M"}, {1'000, 3, "K"}};
    for (const Unit& unit : Units) {
        if (number < unit.divisor) continue;
        std::string fraction = std::to_string(number % unit.divisor);
        // Restores the leading zeros of the remainder: 1,050 leaves 50, which must become "050" to
        // mean 1.050 and not 1.50.
        fraction.insert(0, unit.fractionWidth - fraction.size(), '0');
        return pattern.Apply(false, std::to_string(number / unit.divisor), fraction) + unit.suffix;
    }
    // Negative numbers end up here too, being below every divisor.
    return std::to_string(number);
}

std::string Format(int number, std::string_view format) {
    std::string problem;
    // Parses here instead of using the logging constructor, so that a bad pattern gives 1500 as
    // "1500" and not as "1.5K".
    if (std::optional<NumberPattern> pattern = NumberPattern::Parse(format, &problem))
        return Format(number, *pattern);
    VeltoLogger::Error("Number pattern " + Quoted(format) + " is not supported (" + problem +
                       "); the number is written in full");
    return std::to_string(number);
}

}  // namespace NumberFormatter

bool FieldTraits<NumberPattern>::Read(NumberPattern& f, const Json& j, LoadContext& ctx, const std::string& p) {
    if (!j.is_string()) {
        ctx.Error(p, "expected a number pattern (string), found " + detail::JsonTypeName(j));
        return false;
    }
    const std::string text = j.get<std::string>();
    std::string problem;
    std::optional<NumberPattern> pattern = NumberPattern::Parse(text, &problem);
    if (!pattern) {
        ctx.Error(p, "expected a number pattern, found " + Quoted(text) + ": " + problem);
        return false;
    }
    // Assigned only on success, so a failed read leaves the target as it was.
    f = std::move(*pattern);
    return true;
}

}  // namespace seaside
