#pragma once
// The id of an animator parameter or state name (Animator::StringToHash): a 32-bit FNV-1a hash.
#include <cstdint>
#include <string_view>

namespace seaside {

constexpr int HashAnimatorName(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

}  // namespace seaside
