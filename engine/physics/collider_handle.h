#pragma once
// ColliderHandle: a collider's slot in the physics world with the slot's generation. A handle whose
// generation no longer matches (the collider left, the world was reset) refers to nothing.
#include <cstdint>

namespace seaside {

struct ColliderHandle {
    static constexpr std::uint32_t None = 0xffffffffu;
    std::uint32_t slot = None;
    std::uint32_t generation = 0;

    bool IsNone() const { return slot == None; }
    bool operator==(const ColliderHandle&) const = default;
};

}  // namespace seaside
