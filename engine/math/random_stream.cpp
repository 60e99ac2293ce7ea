/*
 * Turns engine output into bounded integers and uniform points, redrawing points that fall outside
 * the shape.
 */
#include "engine/math/random_stream.h"

namespace seaside {

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    // 64-bit arithmetic keeps a span from INT_MIN to INT_MAX from overflowing. Range(-3, 2) has
    // span 5, so offsets 0 to 4 give -3 to 1.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(_engine() % span));
}

Vector2 RandomStream::InsideUnitCircle() {
    for (;;) {
        const Vector2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

Vector3 RandomStream::InsideUnitSphere() {
    for (;;) {
        const Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

Vector3 RandomStream::OnUnitSphere() {
    for (;;) {
        // Points too near the centre are redrawn, since dividing by a tiny length would be
        // inaccurate.
        const Vector3 p = InsideUnitSphere();
        const float len = glm::length(p);
        if (len > 1e-4f) return p / len;
    }
}

}  // namespace seaside
