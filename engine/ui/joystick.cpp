/*
 * Update follows one finger through the frame's touches and feeds its scaled offset to
 * SetDirection; Release resets the hold, the finger and the direction together.
 */
#include "engine/ui/joystick.h"

#include <cmath>

#include "engine/core/registry.h"
#include "engine/input/input.h"

namespace seaside {

void Joystick::SetDirection(const Vector2& direction) {
    _held = true;
    const float length = glm::length(direction);
    // A NaN length would pass both comparisons, so it is tested first. The stick still counts as
    // held here.
    if (!std::isfinite(length) || length <= _deadZone || length == 0.0f) {
        _direction = {0, 0};
    } else {
        // Only the length is cut: (3, 4) has length 5 and becomes (0.6, 0.8).
        _direction = length > 1.0f ? direction / length : direction;
    }
}

void Joystick::Release() {
    _held = false;
    _finger = kNoFinger;
    _direction = {0, 0};
}

void Joystick::Update() {
    const InputState& input = Input::State();
    for (const Touch& touch : input.Touches()) {
        // Only a new touch can claim the stick; a finger already down is not picked up later.
        if (_finger == kNoFinger && touch.phase == TouchPhase::Began) {
            _finger = touch.fingerId;
            _centre = touch.position;
        }
        if (touch.fingerId != _finger) continue;
        if (touch.phase == TouchPhase::Ended) {
            Release();
        } else {
            SetDirection((touch.position - _centre) / _radius);
        }
        return;
    }
    if (_finger != kNoFinger) Release();  // its touch is gone without an end (input cleared)
}

SEASIDE_REGISTER(Joystick) {
    t.Field("_deadZone", &Joystick::_deadZone).Field("_radius", &Joystick::_radius, FieldRange{1, 100000});
}

}  // namespace seaside
