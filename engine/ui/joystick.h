#pragma once
// Joystick: the on-screen stick. The viewer (or the autopilot) sets the direction while the stick is
// held; input code reads it. The direction's length is at most 1; inside the dead zone it reads zero.
#include "engine/core/component.h"
#include "engine/math/math.h"

namespace seaside {

class Joystick : public Component {
    SEASIDE_TYPE(Joystick, Component)

public:
    const Vector2& Direction() const { return _direction; }
    float Horizontal() const { return _direction.x; }
    float Vertical() const { return _direction.y; }
    bool IsHeld() const { return _held; }
    // Holds the stick toward `direction` (clamped to length 1).
    void SetDirection(const Vector2& direction);
    // Lets go: the direction returns to zero.
    void Release();
    float DeadZone() const { return _deadZone; }
    void SetDeadZone(float deadZone) { _deadZone = Math::Clamp01(deadZone); }

    void OnDisable() override { Release(); }

private:
    float _deadZone = 0.0f;
    Vector2 _direction{0, 0};
    bool _held = false;
};

}  // namespace seaside
