/*
 * Cuts first and escapes afterwards, so 40 shown bytes can grow to 160 characters.
 */
#include "apps/seaside/text_excerpt.h"

#include <fmt/format.h>

namespace seaside::app {

std::string Excerpt(std::string_view text) {
    const std::string_view shown = text.substr(0, ExcerptLength);
    std::string quoted = "'";
    for (const char c : shown) {
        // Unsigned, so bytes from 0x80 up format as two hex digits, such as \xe9.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && c != '\\')
            quoted.push_back(c);
        else
            quoted += fmt::format("\\x{:02x}", byte);
    }
    if (shown.size() < text.size()) return quoted + fmt::format("...' ({} bytes)", text.size());
    return quoted + "'";
}

}  // namespace seaside::app
