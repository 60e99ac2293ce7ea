#pragma once
// Numbers typed into the debug menu's fields: the whole text (blanks around it allowed) must be the
// number; anything else reads as none.
#include <optional>
#include <string_view>

namespace seaside::DebugTextParse {

std::optional<int> Int(std::string_view text);
// Finite values only.
std::optional<float> Float(std::string_view text);

}  // namespace seaside::DebugTextParse
