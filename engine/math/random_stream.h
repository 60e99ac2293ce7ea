#pragma once
// RandomStream: a seedable generator of its own. A user that needs a repeatable sequence (a stack
// that seeds its layout) owns one, so that it never disturbs the shared generator (Random::) and a
// seeded headless run replays exactly.
#include <cstdint>
#include <random>

#include "engine/math/math.h"

namespace seaside {

class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = kDefaultSeed) : _engine(seed) {}

    void Seed(std::uint64_t seed) { _engine.seed(seed); }
    // Uniform float in [min, max], both ends included.
    float Range(float min, float max) { return min + (max - min) * Value(); }
    // Uniform integer in [min, max), the top excluded; min when max <= min.
    int Range(int min, int max);
    // Uniform float in [0, 1], both ends included (24 random bits).
    float Value() { return static_cast<float>(_engine() >> 40) / static_cast<float>((1u << 24) - 1); }
    // A uniformly random point of the unit disc / ball, and on the unit sphere.
    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();

    static constexpr std::uint64_t kDefaultSeed = 0x5EA51DEu;

private:
    std::mt19937_64 _engine;
};

}  // namespace seaside
