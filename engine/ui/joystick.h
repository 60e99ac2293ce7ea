#pragma once
// Joystick: the on-screen stick. A touch that begins anywhere on the screen while no touch holds the
// stick takes it: the stick's centre is where that touch began, and the direction is the touch's
// offset from there divided by the radius. It lets go when that touch ends. Without touches the
// autopilot or a test may hold it with SetDirection. The direction's length is at most 1; inside the
// dead zone it reads zero. Reads the frame's touches (engine/input) in Update.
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
    // Screen pixels from the centre to full deflection; at least 1.
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius < 1.0f ? 1.0f : radius; }

    void Update() override;
    void OnDisable() override { Release(); }

private:
    static constexpr int kNoFinger = -1;

    float _deadZone = 0.0f;
    float _radius = 150.0f;
    Vector2 _direction{0, 0};
    bool _held = false;
    int _finger = kNoFinger;  // the touch holding the stick
    Vector2 _centre{0, 0};
};

}  // namespace seaside
