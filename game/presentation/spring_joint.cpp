/*
 * Integrates a damped spring on the local position, carrying the velocity from frame to frame, and
 * snaps to exact zero once the motion is negligible.
 */
#include "game/presentation/spring_joint.h"

#include <cmath>

#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/time/time.h"

namespace seaside {
namespace {

constexpr float kRestOffset = 1e-4f;
constexpr float kRestSpeed = 1e-3f;

}  // namespace

void SpringJoint::Update() {
    Transform& transform = GetTransform();
    Vector3 offset = transform.LocalPosition();
    // Both must be small: a swing passing through the origin has almost no offset but is still
    // fast.
    if (glm::length(offset) < kRestOffset && glm::length(_velocity) < kRestSpeed) {
        if (offset != Vector3(0.0f)) transform.SetLocalPosition(Vector3(0.0f));
        _velocity = Vector3(0.0f);
        return;
    }
    float left = Time::DeltaTime();
    while (left > 0.0f) {
        const float dt = std::min(left, MaxStep);
        // The offset moves by the velocity just updated: with the default values, 0.1 from
        // standstill gives -0.2 after 1/60 s, then an offset of about 0.0967.
        _velocity += (-_stiffness * offset - _damping * _velocity) * dt;
        offset += _velocity * dt;
        left -= dt;
    }
    transform.SetLocalPosition(offset);
}

SEASIDE_REGISTER(SpringJoint) {
    t.Field("_stiffness", &SpringJoint::_stiffness, FieldRange{0, 10000})
        .Field("_damping", &SpringJoint::_damping, FieldRange{0, 1000});
}

}  // namespace seaside
