#include "game/framework/number_formatter.h"

#include <cstddef>
#include <vector>

namespace seaside::NumberFormatter {
namespace {

struct Token {
    enum class Kind { Digit, Point, Comma, Literal };
    Kind kind;
    bool zero = false;  // a '0' placeholder (a '#' otherwise)
    std::string text;   // literal text
};

std::vector<Token> Tokenize(std::string_view format) {
    std::vector<Token> tokens;
    bool seenPoint = false;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        switch (c) {
            case '0':
            case '#':
                tokens.push_back({Token::Kind::Digit, c == '0', {}});
                break;
            case '.':
                // Only the first point is the decimal point; later ones are ignored.
                if (!seenPoint) tokens.push_back({Token::Kind::Point, false, {}});
                seenPoint = true;
                break;
            case ',':
                tokens.push_back({Token::Kind::Comma, false, {}});
                break;
            case '\'':
            case '"': {
                const std::size_t end = format.find(c, i + 1);
                const std::size_t stop = end == std::string_view::npos ? format.size() : end;
                tokens.push_back(
                    {Token::Kind::Literal, false, std::string(format.substr(i + 1, stop - i - 1))});
                i = stop;
                break;
            }
            case '\\':
                if (i + 1 < format.size())
                    tokens.push_back({Token::Kind::Literal, false, std::string(1, format[++i])});
                break;
            default:
                tokens.push_back({Token::Kind::Literal, false, std::string(1, c)});
                break;
        }
    }
    return tokens;
}

// How the integer section of a pattern uses its commas.
struct CommaUse {
    bool grouping = false;
    int scaling = 0;  // number of divisions by 1,000
};

CommaUse AnalyseCommas(const std::vector<Token>& tokens) {
    CommaUse use;
    bool digitBefore = false;
    int pendingCommas = 0;
    for (const Token& t : tokens) {
        if (t.kind == Token::Kind::Point) break;
        if (t.kind == Token::Kind::Digit) {
            if (pendingCommas > 0) use.grouping = true;
            pendingCommas = 0;
            digitBefore = true;
        } else if (t.kind == Token::Kind::Comma && digitBefore) {
            ++pendingCommas;
        }
    }
    use.scaling = pendingCommas;  // commas after the last integer placeholder divide by 1,000 each
    return use;
}

std::string StripLeadingZeros(std::string_view digits) {
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? std::string() : std::string(digits.substr(first));
}

// Adds one unit in the last place of integer.fraction (both decimal digit strings).
void IncrementLastDigit(std::string& integer, std::string& fraction) {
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
    integer.insert(integer.begin(), '1');
}

// Rounds to `keep` fraction digits, a half going away from zero.
void Round(std::string& integer, std::string& fraction, std::size_t keep) {
    if (fraction.size() <= keep) return;
    const bool up = fraction[keep] >= '5';
    fraction.resize(keep);
    if (up) IncrementLastDigit(integer, fraction);
}

void TrimTrailingZeros(std::string& fraction, std::size_t minimum) {
    while (fraction.size() > minimum && fraction.back() == '0') fraction.pop_back();
}

bool HasNonZeroDigit(std::string_view integer, std::string_view fraction) {
    return integer.find_first_not_of('0') != std::string_view::npos ||
           fraction.find_first_not_of('0') != std::string_view::npos;
}

std::string FormatGeneral(bool negative, std::string integer, std::string fraction) {
    TrimTrailingZeros(fraction, 0);
    integer = StripLeadingZeros(integer);
    if (integer.empty()) integer = "0";
    std::string out = negative && HasNonZeroDigit(integer, fraction) ? "-" : "";
    out += integer;
    if (!fraction.empty()) out += "." + fraction;
    return out;
}

}  // namespace

std::string FormatDecimal(bool negative, std::string_view integerPart, std::string_view fractionDigits,
                          std::string_view format) {
    std::string integer(integerPart);
    std::string fraction(fractionDigits);
    if (format.empty()) return FormatGeneral(negative, std::move(integer), std::move(fraction));

    const std::vector<Token> tokens = Tokenize(format);
    const CommaUse commas = AnalyseCommas(tokens);

    // Scaling moves the decimal point three places to the left per comma.
    const std::size_t shift = static_cast<std::size_t>(commas.scaling) * 3;
    if (shift > 0) {
        if (integer.size() < shift) integer.insert(0, shift - integer.size(), '0');
        fraction.insert(0, integer.substr(integer.size() - shift));
        integer.resize(integer.size() - shift);
    }

    // Placeholder counts: how many fraction digits at most and at least, how many integer digits at least.
    std::size_t integerPlaceholders = 0, minIntegerDigits = 0, maxFraction = 0, minFraction = 0;
    bool afterPoint = false, zeroSeen = false;
    for (const Token& t : tokens) {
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

    Round(integer, fraction, maxFraction);
    TrimTrailingZeros(fraction, minFraction);
    if (fraction.size() < minFraction) fraction.append(minFraction - fraction.size(), '0');
    integer = StripLeadingZeros(integer);
    if (integer.size() < minIntegerDigits) integer.insert(0, minIntegerDigits - integer.size(), '0');

    std::string out = negative && HasNonZeroDigit(integer, fraction) ? "-" : "";
    // Integer digits fill the integer placeholders from the right; the first one takes any extra digits.
    const std::size_t digits = integer.size();
    std::size_t next = 0;         // next integer digit to write
    std::size_t placeholder = 0;  // integer placeholders met so far
    std::size_t fractionIndex = 0;
    afterPoint = false;
    auto writeIntegerDigits = [&](std::size_t upTo) {
        for (; next < upTo; ++next) {
            out += integer[next];
            const std::size_t remaining = digits - 1 - next;
            if (commas.grouping && remaining > 0 && remaining % 3 == 0) out += ',';
        }
    };
    for (const Token& t : tokens) {
        switch (t.kind) {
            case Token::Kind::Digit:
                if (afterPoint) {
                    if (fractionIndex < fraction.size()) out += fraction[fractionIndex];
                    ++fractionIndex;
                } else {
                    ++placeholder;
                    // Placeholder p (1-based) of n ends at digit index digits - (n - p).
                    const std::size_t fromEnd = integerPlaceholders - placeholder;
                    if (digits > fromEnd) writeIntegerDigits(digits - fromEnd);
                }
                break;
            case Token::Kind::Point:
                afterPoint = true;
                if (!fraction.empty()) out += '.';
                break;
            case Token::Kind::Comma:
                break;
            case Token::Kind::Literal:
                out += t.text;
                break;
        }
    }
    return out;
}

std::string Format(int number, std::string_view format) {
    struct Unit {
        int divisor;
        std::size_t fractionWidth;
        const char* suffix;
    };
    static constexpr Unit Units[] = {{1'000'000'000, 9, "B"}, {1'000'000, 6, "M"}, {1'000, 3, "K"}};
    for (const Unit& unit : Units) {
        if (number < unit.divisor) continue;
        std::string fraction = std::to_string(number % unit.divisor);
        fraction.insert(0, unit.fractionWidth - fraction.size(), '0');
        return FormatDecimal(false, std::to_string(number / unit.divisor), fraction, format) + unit.suffix;
    }
    return std::to_string(number);
}

}  // namespace seaside::NumberFormatter
