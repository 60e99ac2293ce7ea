/*
 * Every factory here ends in the same steps: ask the engine for a node of some kind, with a
 * duration and the id of the object it belongs to, fill the payload that goes with that kind, and
 * return a handle built from the node's id. Most public functions only choose a kind, an axis mask
 * and fixed arguments for a shared helper. Nothing is animated and no target is read here; the
 * engine does that later from what the node holds. Kind and payload member must therefore be
 * changed together.
 */
#include "engine/tween/tweens.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/tween/tween_engine.h"

namespace seaside {
namespace {

TweenEngine& Engine() {
    return TweenEngine::Get();
}

// The axes mask tells which coordinates of `to` count, so callers that drive one coordinate can
// leave zeros in the others. The node keeps the transform's address beside its id.
Tween MakeVector(TweenKind kind, Transform& t, const Vector3& to, std::uint8_t axes, float duration,
                 bool snapping) {
    const auto [id, n] = Engine().CreateNode(kind, duration, t.Id());
    n.payload.v.to = to;
    n.payload.v.transform = &t;
    n.payload.v.axes = axes;
    n.Set(TweenFlag::Snap, snapping);
    return Tween(id);
}

Tween MakeJump(TweenKind kind, Transform& t, const Vector3& to, float height, int jumps, float duration,
               bool snapping) {
    const auto [id, n] = Engine().CreateNode(kind, duration, t.Id());
    n.payload.jump.to = to;
    n.payload.jump.transform = &t;
    n.payload.jump.height = height;
    // A count of 0 or -3 becomes 1, so a jump has at least one arc. Height is stored as given.
    n.payload.jump.jumps = std::max(jumps, 1);
    n.Set(TweenFlag::Snap, snapping);
    return Tween(id);
}

Tween MakeRotation(TweenKind kind, Transform& t, const Quaternion& to, float duration) {
    const auto [id, n] = Engine().CreateNode(kind, duration, t.Id());
    // Callers may pass a quaternion of another length: (0, 0, 0, 2) is stored as (0, 0, 0, 1), the
    // same rotation at unit length.
    n.payload.rot.to = glm::normalize(to);
    n.payload.rot.transform = &t;
    return Tween(id);
}

// The meaning of `by` depends on byAxis: when true it is an axis and angle holds the degrees about
// it; when false it holds Euler angles and angle is unused, passed as zero. The axis is stored
// without being normalized.
Tween MakeRotationAdd(TweenKind kind, Transform& t, const Vector3& by, float angle, bool byAxis, bool ownAxes,
                      float duration) {
    const auto [id, n] = Engine().CreateNode(kind, duration, t.Id());
    n.payload.add.by = by;
    n.payload.add.angle = angle;
    n.payload.add.byAxis = byAxis;
    n.payload.add.ownAxes = ownAxes;
    n.payload.add.transform = &t;
    return Tween(id);
}

Tween MakeEulerRotation(bool world, Transform& t, const Vector3& euler, float duration, RotateMode mode) {
    switch (mode) {
        case RotateMode::Fast:
            return MakeRotation(world ? TweenKind::Rotation : TweenKind::LocalRotation, t, Quat::Euler(euler),
                                duration);
        // The angles must stay plain numbers here. As a quaternion, a turn of 720 degrees is the
        // same rotation as none, and both turns would be lost.
        case RotateMode::FastBeyond360:
            return MakeVector(world ? TweenKind::EulerRotation : TweenKind::LocalEulerRotation, t, euler,
                              Axes::All, duration, false);
        // World or local in the mode sets only the ownAxes flag, while the kind still follows
        // `world`. Rotate with LocalAxisAdd thus makes a RotationAdd tween with ownAxes true.
        case RotateMode::WorldAxisAdd:
        case RotateMode::LocalAxisAdd:
            return MakeRotationAdd(world ? TweenKind::RotationAdd : TweenKind::LocalRotationAdd, t, euler,
                                   0.0f, false, mode == RotateMode::LocalAxisAdd, duration);
    }
    // Reached only with a mode outside the enum's named values; no node is created and the handle
    // is a default one.
    return Tween();
}

Tween MakePunch(TweenKind kind, Transform& t, const Vector3& punch, float duration, int vibrato,
                float elasticity, bool snapping) {
    const auto [id, n] = Engine().CreateNode(kind, duration, t.Id());
    n.payload.punch.punch = punch;
    n.payload.punch.transform = &t;
    // Both shape values are brought into range before they are stored: a vibrato of 0 becomes 1,
    // and an elasticity of 1.5 becomes 1.
    n.payload.punch.vibrato = std::max(vibrato, 1);
    n.payload.punch.elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    n.Set(TweenFlag::Snap, snapping);
    return Tween(id);
}

}  // namespace

Tween Tweens::Move(Transform& t, const Vector3& to, float duration, bool snapping) {
    return MakeVector(TweenKind::Position, t, to, Axes::All, duration, snapping);
}
Tween Tweens::MoveX(Transform& t, float to, float duration, bool snapping) {
    return MakeVector(TweenKind::Position, t, {to, 0, 0}, Axes::X, duration, snapping);
}
Tween Tweens::MoveY(Transform& t, float to, float duration, bool snapping) {
    return MakeVector(TweenKind::Position, t, {0, to, 0}, Axes::Y, duration, snapping);
}
Tween Tweens::MoveZ(Transform& t, float to, float duration, bool snapping) {
    return MakeVector(TweenKind::Position, t, {0, 0, to}, Axes::Z, duration, snapping);
}
Tween Tweens::LocalMove(Transform& t, const Vector3& to, float duration, bool snapping) {
    return MakeVector(TweenKind::LocalPosition, t, to, Axes::All, duration, snapping);
}
Tween Tweens::LocalMoveX(Transform& t, float to, float duration, bool snapping) {
    return MakeVector(TweenKind::LocalPosition, t, {to, 0, 0}, Axes::X, duration, snapping);
}
Tween Tweens::LocalMoveY(Transform& t, float to, float duration, bool snapping) {
    return MakeVector(TweenKind::LocalPosition, t, {0, to, 0}, Axes::Y, duration, snapping);
}
Tween Tweens::LocalMoveZ(Transform& t, float to, float duration, bool snapping) {
    return MakeVector(TweenKind::LocalPosition, t, {0, 0, to}, Axes::Z, duration, snapping);
}

Tween Tweens::Jump(Transform& t, const Vector3& to, float height, int jumps, float duration, bool snapping) {
    return MakeJump(TweenKind::Jump, t, to, height, jumps, duration, snapping);
}
Tween Tweens::LocalJump(Transform& t, const Vector3& to, float height, int jumps, float duration,
                        bool snapping) {
    return MakeJump(TweenKind::LocalJump, t, to, height, jumps, duration, snapping);
}

Tween Tweens::Rotate(Transform& t, const Vector3& euler, float duration, RotateMode mode) {
    return MakeEulerRotation(true, t, euler, duration, mode);
}
Tween Tweens::Rotate(Transform& t, const Quaternion& to, float duration) {
    return MakeRotation(TweenKind::Rotation, t, to, duration);
}
Tween Tweens::LocalRotate(Transform& t, const Vector3& euler, float duration, RotateMode mode) {
    return MakeEulerRotation(false, t, euler, duration, mode);
}
Tween Tweens::LocalRotate(Transform& t, const Quaternion& to, float duration) {
    return MakeRotation(TweenKind::LocalRotation, t, to, duration);
}
Tween Tweens::LocalRotateAdd(Transform& t, const Vector3& axis, float degrees, float duration) {
    // The first true marks the vector as an axis with an angle, the second makes it an axis of the
    // transform's own frame.
    return MakeRotationAdd(TweenKind::LocalRotationAdd, t, axis, degrees, true, true, duration);
}

Tween Tweens::LookAt(Transform& t, const Vector3& worldPoint, float duration, AxisConstraint constraint,
                     const Vector3& up) {
    const auto [id, n] = Engine().CreateNode(TweenKind::LookAt, duration, t.Id());
    // Only the point, the up vector and the constraint are stored. The end rotation isn't worked
    // out here, since it depends on where the transform is.
    n.payload.look.aim.point = worldPoint;
    n.payload.look.aim.up = up;
    n.payload.look.constraint = constraint;
    n.payload.look.transform = &t;
    return Tween(id);
}

Tween Tweens::Scale(Transform& t, const Vector3& to, float duration) {
    return MakeVector(TweenKind::Scale, t, to, Axes::All, duration, false);
}
Tween Tweens::Scale(Transform& t, float to, float duration) {
    // One number fills all three components, so 2 scales to (2, 2, 2).
    return Scale(t, Vector3(to), duration);
}

Tween Tweens::PunchScale(Transform& t, const Vector3& punch, float duration, int vibrato, float elasticity) {
    return MakePunch(TweenKind::PunchScale, t, punch, duration, vibrato, elasticity, false);
}
Tween Tweens::PunchPosition(Transform& t, const Vector3& punch, float duration, int vibrato, float elasticity,
                            bool snapping) {
    return MakePunch(TweenKind::PunchPosition, t, punch, duration, vibrato, elasticity, snapping);
}

// The target id is empty, so no object's destruction ends this tween; whatever the getter and
// setter capture must outlive it. Both references lead into storage the engine holds, so To
// assigns through them at once and hands out only the handle.
Tweens::FloatTweenStorage Tweens::NewFloatTween(float to, float duration) {
    const auto [id, n] = Engine().CreateNode(TweenKind::Float, duration, {});
    n.payload.f.from = 0.0f;
    n.payload.f.to = to;
    return {Tween(id), Engine().GetterOf(id, n), n.payload.f.setter};
}

Tween Tweens::PropertyTo(Object& target, const FloatProperty& property, float to, float duration) {
    const auto [id, n] = Engine().CreateNode(TweenKind::FloatProperty, duration, target.Id());
    n.payload.floatProperty.to = to;
    // The owner and both function pointers are copied, so the property struct may be a temporary.
    // The tween is tied to the target's id, not to the owner: an owner that is another object must
    // live at least as long.
    n.payload.floatProperty.owner = property.owner;
    n.payload.floatProperty.read = property.read;
    n.payload.floatProperty.write = property.write;
    return Tween(id);
}

Tween Tweens::PropertyTo(Object& target, const Vector2Property& property, const Vector2& to, float duration,
                         bool snapping) {
    const auto [id, n] = Engine().CreateNode(TweenKind::Vector2Property, duration, target.Id());
    n.payload.vector2Property.to = to;
    n.payload.vector2Property.owner = property.owner;
    n.payload.vector2Property.read = property.read;
    n.payload.vector2Property.write = property.write;
    n.Set(TweenFlag::Snap, snapping);
    return Tween(id);
}

Tween Tweens::ValueTo(Object& target, float& value, float to, float duration) {
    const auto [id, n] = Engine().CreateNode(TweenKind::FloatValue, duration, target.Id());
    n.payload.floatValue.to = to;
    // The address is kept, so the float must not move while the tween lives. An element of a
    // vector that reallocates would leave this pointer dangling.
    n.payload.floatValue.value = &value;
    return Tween(id);
}

Tween Tweens::ValueTo(Object& target, Vector4& value, const Vector4& to, float duration) {
    const auto [id, n] = Engine().CreateNode(TweenKind::Vector4Value, duration, target.Id());
    n.payload.vector4Value.to = to;
    n.payload.vector4Value.value = &value;
    return Tween(id);
}

Tween Tweens::DelayedCall(float delay, TweenCallback callback) {
    const auto [id, n] = Engine().CreateNode(TweenKind::Empty, 0.0f, {});
    // With a duration of zero the delay is the whole wait: a delay of 2 completes the tween once
    // those 2 seconds have passed, and completion runs the callback.
    Engine().SetCallback(id, TweenCallbackSlot::Complete, std::move(callback));
    return Tween(id).SetDelay(delay);
}

Sequence Tweens::NewSequence() {
    // No payload needs filling, so Create, which gives just the id, is enough. The sequence starts
    // with zero length and no target.
    return Sequence(Engine().Create(TweenKind::Sequence, 0.0f, {}));
}

}  // namespace seaside
