#pragma once
// VectorExtensions: copies of vectors with components replaced or ignored.
// VectorUtils: random vectors drawn from the shared generator, x first, then y or z.
#include <cstdint>

#include "engine/math/math.h"

namespace seaside {

// Axis flags used by IgnoreAxis: a bit set over the three axes.
enum class Axis : std::uint8_t { None = 0, X = 1, Y = 2, Z = 4 };

constexpr Axis operator|(Axis a, Axis b) {
    return static_cast<Axis>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool HasAxis(Axis flags, Axis axis) {
    return (static_cast<std::uint8_t>(flags) & static_cast<std::uint8_t>(axis)) != 0;
}

namespace VectorExtensions {

constexpr Vector3 WithX(const Vector3& v, float x) {
    return {x, v.y, v.z};
}
constexpr Vector3 WithY(const Vector3& v, float y) {
    return {v.x, y, v.z};
}
constexpr Vector3 WithZ(const Vector3& v, float z) {
    return {v.x, v.y, z};
}
constexpr Vector2 WithX(const Vector2& w, float x) {
    return {x, w.y};
}
constexpr Vector2 WithY(const Vector2& w, float y) {
    return {w.x, y};
}
// The 3-vector (w.x, w.y, z).
constexpr Vector3 WithZ(const Vector2& w, float z) {
    return {w.x, w.y, z};
}
// A 2D input direction laid onto the ground plane: (w.x, y, w.y).
constexpr Vector3 XyToXz(const Vector2& w, float y) {
    return {w.x, y, w.y};
}

// Each component whose axis flag is set becomes 0.
constexpr Vector3 IgnoreAxis(const Vector3& v, Axis flags) {
    return {HasAxis(flags, Axis::X) ? 0.0f : v.x, HasAxis(flags, Axis::Y) ? 0.0f : v.y,
            HasAxis(flags, Axis::Z) ? 0.0f : v.z};
}
// Each component whose axis flag is set is taken from `source`.
constexpr Vector3 IgnoreAxis(const Vector3& v, Axis flags, const Vector3& source) {
    return {HasAxis(flags, Axis::X) ? source.x : v.x, HasAxis(flags, Axis::Y) ? source.y : v.y,
            HasAxis(flags, Axis::Z) ? source.z : v.z};
}

}  // namespace VectorExtensions

namespace VectorUtils {

// (random in [min, max], random in [min, max], 0)
Vector3 RandomXY(float min, float max);
// (random in [min, max], 0, random in [min, max])
Vector3 RandomXZ(float min, float max);
Vector3 RandomXY(float minX, float maxX, float minY, float maxY);
Vector3 RandomXZ(float minX, float maxX, float minZ, float maxZ);
// A uniformly random point of the unit disc / ball, scaled by radius.
Vector2 RandomInsideCircle(float radius);
Vector3 RandomInsideSphere(float radius);

}  // namespace VectorUtils

}  // namespace seaside
