#pragma once
// The followers' intensity from their speed curve: values of 0.05 or less stop the character, so a
// curve that falls to 0.05 at the stopping distance makes it stand still there.

namespace seaside {

inline float FollowIntensity(float curveValue) { return curveValue <= 0.05f ? 0.0f : curveValue; }

}  // namespace seaside
