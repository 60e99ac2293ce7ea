#pragma once
// Text from outside quoted in a message: a short, escaped excerpt, so that a huge line or one full
// of control bytes cannot flood the terminal or write raw bytes to it.
#include <cstddef>
#include <string>
#include <string_view>

namespace seaside::app {

// The longest part of the text an excerpt shows.
inline constexpr std::size_t ExcerptLength = 40;

// 'text' in single quotes; bytes outside printable ASCII (and the backslash) as \xHH. A longer
// text shows its first ExcerptLength bytes and its size: 'abc...' (5000000 bytes).
std::string Excerpt(std::string_view text);

}  // namespace seaside::app
