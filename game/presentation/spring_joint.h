#pragma once
// SpringJoint: swings its object's local position back to rest (the parent's origin) as a damped
// spring. Whoever moves the object off rest sets it swinging: a swaying stack hands its sway to the
// joint's height when its carrier stops, and reads the swing back. At rest it does nothing.
//
// Ownership: writes its own object's local position each frame while it swings.
#include "engine/core/component.h"
#include "engine/math/math.h"

namespace seaside {

class SpringJoint : public Component {
    SEASIDE_TYPE(SpringJoint, Component)

public:
    static constexpr float MaxStep = 1.0f / 60.0f;  // seconds; longer frames are split for stability

    void OnEnable() override { _velocity = Vector3(0.0f); }
    void Update() override;

    Vector3 Velocity() const { return _velocity; }

private:
    float _stiffness = 120.0f;  // 1/s^2: the swing's angular frequency is its square root
    float _damping = 8.0f;      // 1/s
    Vector3 _velocity{0.0f};
};

}  // namespace seaside
