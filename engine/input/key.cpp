/*
 * Maps a key to its name by using its numeric value as a table index, which the compile-time order
 * check makes valid.
 */
#include "engine/input/key.h"

namespace seaside {
namespace {
constexpr bool NamesInKeyOrder() {
    for (int i = 0; i < kKeyCount; ++i)
        if (static_cast<int>(EnumNames<Key>::values[i].first) != i) return false;
    return true;
}
static_assert(NamesInKeyOrder(), "one name per key, in the order of the keys");
}  // namespace

const char* KeyName(Key key) {
    const int index = static_cast<int>(key);
    return index >= 0 && index < kKeyCount ? EnumNames<Key>::values[index].second : nullptr;
}

}  // namespace seaside
