#pragma once
// NumberFormatter: the short form of large numbers shown in the UI ("1.5K", "2.15B").
#include <string>
#include <string_view>

namespace seaside::NumberFormatter {

// Numbers from 1,000 up are divided by 1,000, 1,000,000 or 1,000,000,000 (chosen before formatting,
// so 999,999 gives "1000K"), formatted with the custom numeric pattern `format` and suffixed with
// "K", "M" or "B". Smaller numbers, negative ones included, are written as plain integers.
// The quotient is exact decimal arithmetic; see FormatDecimal for the pattern rules.
std::string Format(int number, std::string_view format);

// Formats the exact decimal `integerPart`.`fractionDigits` (decimal digit strings) with a custom
// numeric pattern: '0' (a digit, padded with zero), '#' (a digit if significant), '.' (the decimal
// point, dropped when no fraction digit follows), ',' (digit grouping between integer placeholders,
// or a division by 1,000 per comma right before the point or at the end), quoted text and '\'
// escapes as literals; any other character is copied. Rounding goes half away from zero. An empty
// pattern writes every significant digit.
std::string FormatDecimal(bool negative, std::string_view integerPart, std::string_view fractionDigits,
                          std::string_view format);

}  // namespace seaside::NumberFormatter
