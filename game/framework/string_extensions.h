#pragma once
// StringExtensions: text conversions for ids and keys.
#include <string>
#include <string_view>

namespace seaside::StringExtensions {

// Lower-cases ASCII capitals and puts "_" before each one, except at the start and right after an
// "_" of the input; blanks are dropped, everything else is copied.
// HelloWorld → hello_world, "Hello World" → hello_world, ABC → a_b_c, my_Value → my_value.
std::string ToSnakeCase(std::string_view value);

}  // namespace seaside::StringExtensions
