#pragma once
// What each kind of tween reads when it starts and writes as it plays. Internal to engine/tween.
#include "engine/tween/tween_node.h"

namespace seaside {

// Captures the start values from the target's current state and settles relative and "from" end
// values. The caller has checked that the target is alive. getter: a float tween's, or nullptr.
void CaptureStartValues(TweenNode& node, const FloatGetter* getter);

// Writes the value at eased progress (0 start … 1 end; may overshoot) of loop `increment` of an
// Incremental tween (0 otherwise). Float tweens are handled inline by the engine.
void ApplyValue(TweenNode& node, float eased, int increment);

// Interpolation that lands exactly on its ends.
inline float Mix(float a, float b, float t) {
    return t == 1.0f ? b : (t == 0.0f ? a : a + (b - a) * t);
}
template <class V>
V Mix(const V& a, const V& b, float t) {
    return t == 1.0f ? b : (t == 0.0f ? a : a + (b - a) * t);
}

}  // namespace seaside
