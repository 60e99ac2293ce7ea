/*
 * Turns one rotation toward another by a capped slerp fraction.
 */
#include "game/characters/rotation_step.h"

#include <algorithm>
#include <cmath>

namespace seaside {

Quaternion RotateTowards(const Quaternion& current, const Quaternion& target, float stepDegrees) {
    // q and -q are the same rotation, so the sign is dropped.
    const float dot = std::fabs(glm::dot(current, target));
    const float angle = 2.0f * std::acos(std::min(dot, 1.0f)) * Math::Rad2Deg;
    if (dot > 0.999999f || angle == 0.0f) return target;
    // 90 degrees apart with a step of 9 gives 0.1.
    return Quat::Slerp(current, target, std::min(1.0f, stepDegrees / angle));
}

}  // namespace seaside
