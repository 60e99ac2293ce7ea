#pragma once
// The turn both character controllers make each frame: toward a target rotation by at most a step.
#include "engine/math/math.h"

namespace seaside {

// Turns current toward target by at most stepDegrees. Nearly equal rotations (|dot| > 0.999999)
// snap to the target, so a character that faces its way stops turning exactly.
Quaternion RotateTowards(const Quaternion& current, const Quaternion& target, float stepDegrees);

}  // namespace seaside
