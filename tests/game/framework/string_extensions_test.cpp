// Snake case conversion of identifiers.
#include "game/framework/string_extensions.h"

#include <gtest/gtest.h>

namespace seaside {
namespace {

TEST(StringExtensions, ToSnakeCase) {
    struct Case {
        const char* input;
        const char* expected;
    };
    const Case cases[] = {
        {"HelloWorld", "hello_world"},
        {"Hello World", "hello_world"},  // the blank is dropped, the capital still gets its "_"
        {"ABC", "a_b_c"},
        {"my_Value", "my_value"},  // no second "_" after an input "_"
        {"", ""},
        {"a", "a"},
        {"A", "a"},
        {"_Private", "_private"},
        {"already_snake", "already_snake"},
        {"Level2Up", "level2_up"},
        {" Lead", "_lead"},  // a capital after a dropped blank is not the first character
    };
    for (const Case& c : cases)
        EXPECT_EQ(StringExtensions::ToSnakeCase(c.input), c.expected) << '"' << c.input << '"';
}

}  // namespace
}  // namespace seaside
