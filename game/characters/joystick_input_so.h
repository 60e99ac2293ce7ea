#pragma once
// JoystickInputSO: the joystick's direction, shared between whoever produces it (the binder on the
// on-screen stick) and whoever consumes it (the movement input provider). x is the horizontal axis,
// y the vertical axis, as the stick reports them. Written only by UpdateInput (and so the binder);
// read by anyone. Run-time state only: nothing is authored or saved.
#include "engine/core/asset.h"
#include "engine/math/math.h"

namespace seaside {

class JoystickInputSO : public Asset {
    SEASIDE_TYPE(JoystickInputSO, Asset)

public:
    const Vector2& Direction() const { return _direction; }
    float Horizontal() const { return _direction.x; }
    float Vertical() const { return _direction.y; }
    bool HasInput() const { return glm::dot(_direction, _direction) >= 1e-10f; }

    void UpdateInput(const Vector2& input) { _direction = input; }

private:
    Vector2 _direction{0, 0};
};

}  // namespace seaside
