/*
 * Forwards each free function to one generator chosen per thread, the bound stream or a fallback,
 * so a binding made on one thread is not seen by another.
 */
#include "engine/math/random.h"

#include "engine/math/random_stream.h"

namespace seaside::Random {
namespace {
constinit thread_local RandomStream* bound = nullptr;

RandomStream& Shared() {
    if (bound) return *bound;
    // Made with the default seed on the thread's first unbound call.
    thread_local RandomStream own;
    return own;
}
}  // namespace

void Internal::Bind(RandomStream* stream) { bound = stream; }

void InitState(std::uint64_t seed) { Shared().Seed(seed); }
float Range(float min, float max) { return Shared().Range(min, max); }
int Range(int min, int max) { return Shared().Range(min, max); }
float Value() { return Shared().Value(); }
Vector2 InsideUnitCircle() { return Shared().InsideUnitCircle(); }
Vector3 InsideUnitSphere() { return Shared().InsideUnitSphere(); }
Vector3 OnUnitSphere() { return Shared().OnUnitSphere(); }

}  // namespace seaside::Random
