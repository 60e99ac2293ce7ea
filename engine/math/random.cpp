#include "engine/math/random.h"

#include <random>

namespace seaside::Random {
namespace {
std::mt19937_64& Engine() {
    static std::mt19937_64 engine(0x5EA51DEu);
    return engine;
}
// 24 random bits onto [0, 1] with both ends reachable.
float Unit() { return static_cast<float>(Engine()() >> 40) / static_cast<float>((1u << 24) - 1); }
}  // namespace

void InitState(std::uint64_t seed) { Engine().seed(seed); }

float Range(float min, float max) { return min + (max - min) * Unit(); }

int Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Engine()() % span));
}

float Value() { return Unit(); }

Vector2 InsideUnitCircle() {
    for (;;) {
        const Vector2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

Vector3 InsideUnitSphere() {
    for (;;) {
        const Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

Vector3 OnUnitSphere() {
    for (;;) {
        const Vector3 p = InsideUnitSphere();
        const float len = glm::length(p);
        if (len > 1e-4f) return p / len;
    }
}

}  // namespace seaside::Random
