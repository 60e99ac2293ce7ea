#pragma once
// LayerMaskExtensions: layer masks are plain 32-bit sets with one bit per layer.
#include <cstdint>

namespace seaside::LayerMaskExtensions {

// True if bit (layer modulo 32) of the mask is set; the modulo is the mathematical one, so layer -1
// tests bit 31.
constexpr bool Includes(std::uint32_t mask, int layer) {
    return (mask & (std::uint32_t{1} << (static_cast<std::uint32_t>(layer) & 31u))) != 0;
}
constexpr bool Includes(int mask, int layer) {
    return Includes(static_cast<std::uint32_t>(mask), layer);
}

}  // namespace seaside::LayerMaskExtensions
