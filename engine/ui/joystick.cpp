#include "engine/ui/joystick.h"

#include <cmath>

#include "engine/core/registry.h"

namespace seaside {

void Joystick::SetDirection(const Vector2& direction) {
    _held = true;
    const float length = glm::length(direction);
    if (!std::isfinite(length) || length <= _deadZone || length == 0.0f) {
        _direction = {0, 0};
    } else {
        _direction = length > 1.0f ? direction / length : direction;
    }
}

void Joystick::Release() {
    _held = false;
    _direction = {0, 0};
}

SEASIDE_REGISTER(Joystick) {
    t.Field("_deadZone", &Joystick::_deadZone);
}

}  // namespace seaside
