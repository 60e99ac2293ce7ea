/*
 * Trims the text, then parses it with from_chars and demands that every character was used.
 */
#include "game/debug/debug_text_parse.h"

#include "engine/core/registry.h"

#include <charconv>
#include <cmath>

namespace seaside::DebugTextParse {

namespace {

std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    // from_chars takes no leading plus, so "+5" becomes "5". In "+-5" the plus stays and makes the
    // parse fail, as does a lone "+".
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    return text;
}

template <class T>
std::optional<T> Whole(std::string_view text) {
    text = Trimmed(text);
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // "12abc" stops before the end and is refused; a number too large for T comes back as an
    // error.
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int> Int(std::string_view text) { return Whole<int>(text); }

std::optional<float> Float(std::string_view text) {
    const std::optional<float> value = Whole<float>(text);
    // from_chars also reads "inf" and "nan" as floats, which are refused here.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

}  // namespace seaside::DebugTextParse
