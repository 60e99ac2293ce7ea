/*
 * Converts capitalised names to snake case in one pass.
 */
#include "game/framework/string_extensions.h"

namespace seaside::StringExtensions {

std::string ToSnakeCase(std::string_view value) {
    std::string out;
    // An estimate, not a limit: ABC reserves 4 characters but yields 5, so the string may grow.
    out.reserve(value.size() + value.size() / 2);
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c >= 'A' && c <= 'Z') {
            if (i > 0 && value[i - 1] != '_') out += '_';
            out += static_cast<char>(c - 'A' + 'a');
        } else if (c != ' ') {
            out += c;
        }
    }
    return out;
}

}  // namespace seaside::StringExtensions
