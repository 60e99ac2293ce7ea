#include "game/framework/vector_extensions.h"

#include "engine/math/random.h"

namespace seaside::VectorUtils {

// Each draw is a statement of its own: the order of evaluation of constructor arguments is unspecified,
// and the components must come from the generator in the order x, then y or z.

Vector3 RandomXY(float min, float max) {
    return RandomXY(min, max, min, max);
}

Vector3 RandomXZ(float min, float max) {
    return RandomXZ(min, max, min, max);
}

Vector3 RandomXY(float minX, float maxX, float minY, float maxY) {
    const float x = Random::Range(minX, maxX);
    const float y = Random::Range(minY, maxY);
    return {x, y, 0.0f};
}

Vector3 RandomXZ(float minX, float maxX, float minZ, float maxZ) {
    const float x = Random::Range(minX, maxX);
    const float z = Random::Range(minZ, maxZ);
    return {x, 0.0f, z};
}

Vector2 RandomInsideCircle(float radius) {
    return Random::InsideUnitCircle() * radius;
}

Vector3 RandomInsideSphere(float radius) {
    return Random::InsideUnitSphere() * radius;
}

}  // namespace seaside::VectorUtils
