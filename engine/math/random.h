#pragma once
// The shared random generator: the current world's stream (engine/core/world.h), seedable so that
// headless runs are reproducible. Users that need a sequence of their own own a RandomStream
// (engine/math/random_stream.h) instead.
#include <cstdint>

#include "engine/math/math.h"

namespace seaside {
class RandomStream;
}

namespace seaside::Random {

void InitState(std::uint64_t seed);
// Uniform float in [min, max], both ends included.
float Range(float min, float max);
// Uniform integer in [min, max), the top excluded; min when max <= min.
int Range(int min, int max);
// Uniform float in [0, 1], both ends included.
float Value();
// A uniformly random point of the unit disc / ball, and on the unit sphere.
Vector2 InsideUnitCircle();
Vector3 InsideUnitSphere();
Vector3 OnUnitSphere();

namespace Internal {
// The stream the functions above draw from on this thread (the world binds its own when it becomes
// current); without one, a stream of the thread's own.
void Bind(RandomStream* stream);
}  // namespace Internal

}  // namespace seaside::Random
