/*
 * Turns a tween's kind into reads and writes on whatever it drives: a transform, a setter, an
 * owner's property or a value held in place. The kind selects which member of the payload union is
 * in use, so both entry points switch on it. Capture runs first: it stores the start in the
 * payload and rewrites relative or "from" ends as plain from/to pairs where the kind has two ends.
 * Apply then computes from those stored ends, so it needs no memory of the previous frame.
 */
#include "engine/tween/tween_apply.h"

#include <cmath>
#include <utility>

#include "engine/core/transform.h"

namespace seaside {
namespace {

// Picks world or local accessors for the rotation helpers below; a kind that isn't listed is
// handled as local.
bool IsWorld(TweenKind kind) {
    return kind == TweenKind::Position || kind == TweenKind::Jump || kind == TweenKind::Rotation ||
           kind == TweenKind::EulerRotation || kind == TweenKind::RotationAdd || kind == TweenKind::LookAt;
}

Vector3 ReadVector(TweenKind kind, const Transform& t) {
    switch (kind) {
        case TweenKind::Position:
        case TweenKind::Jump:
            return t.Position();
        case TweenKind::LocalPosition:
        case TweenKind::LocalJump:
        case TweenKind::PunchPosition:
            return t.LocalPosition();
        case TweenKind::Scale:
        case TweenKind::PunchScale:
            return t.LocalScale();
        case TweenKind::EulerRotation:
            return t.EulerAngles();
        case TweenKind::LocalEulerRotation:
            return t.LocalEulerAngles();
        default:
            return Vec3::Zero;
    }
}

// Must group the kinds exactly as ReadVector does. If a kind were read in world space and written
// in local space, the target would jump on the first write under a parent that is moved or turned.
void WriteVector(TweenKind kind, Transform& t, const Vector3& v) {
    switch (kind) {
        case TweenKind::Position:
        case TweenKind::Jump:
            t.SetPosition(v);
            break;
        case TweenKind::LocalPosition:
        case TweenKind::LocalJump:
        case TweenKind::PunchPosition:
            t.SetLocalPosition(v);
            break;
        case TweenKind::Scale:
        case TweenKind::PunchScale:
            t.SetLocalScale(v);
            break;
        case TweenKind::EulerRotation:
            t.SetEulerAngles(v);
            break;
        case TweenKind::LocalEulerRotation:
            t.SetLocalEulerAngles(v);
            break;
        default:
            break;
    }
}

// std::round takes halves away from zero, so 2.5 becomes 3 and -2.5 becomes -3.
Vector3 Snapped(Vector3 v) {
    return {std::round(v.x), std::round(v.y), std::round(v.z)};
}
Vector2 Snapped(Vector2 v) {
    return {std::round(v.x), std::round(v.y)};
}

// Start values: relative ends become start + offset; "from" tweens swap the two ends.
template <class V>
void SettleEnds(const TweenNode& n, V& from, V& to) {
    // The offset has to be added before the swap, while from still holds the captured value. Start
    // 2 with relative 3 gives 2 to 5, and a "from" tween then runs 5 to 2.
    if (n.Has(TweenFlag::Relative)) to = from + to;
    if (n.Has(TweenFlag::From)) std::swap(from, to);
}

Quaternion ReadRotation(TweenKind kind, const Transform& t) {
    return IsWorld(kind) ? t.Rotation() : t.LocalRotation();
}
void WriteRotation(TweenKind kind, Transform& t, const Quaternion& q) {
    if (IsWorld(kind)) {
        t.SetRotation(q);
    } else {
        t.SetLocalRotation(q);
    }
}

// Takes one Euler angle from the look rotation and the other two from the current one, so a Y
// constraint yields (now.x, aim.y, now.z).
Quaternion ConstrainedLook(const Quaternion& current, const Quaternion& look, AxisConstraint constraint) {
    if (constraint == AxisConstraint::None) return look;
    const Vector3 now = Quat::ToEuler(current);
    const Vector3 aim = Quat::ToEuler(look);
    switch (constraint) {
        case AxisConstraint::X:
            return Quat::Euler(aim.x, now.y, now.z);
        case AxisConstraint::Y:
            return Quat::Euler(now.x, aim.y, now.z);
        case AxisConstraint::Z:
            return Quat::Euler(now.x, now.y, aim.z);
        default:
            return look;
    }
}

// The punch offset: vibrato oscillations under a linearly fading envelope; swings to the far side
// are scaled by elasticity. Zero at both ends.
float PunchWave(float t, int vibrato, float elasticity) {
    const float wave = std::sin(2.0f * Math::Pi * static_cast<float>(vibrato) * t);
    return (1.0f - t) * (wave >= 0.0f ? wave : wave * elasticity);
}

}  // namespace

void CaptureStartValues(TweenNode& n, const FloatGetter* getter) {
    TweenPayload& p = n.payload;
    switch (n.kind) {
        case TweenKind::Empty:
        case TweenKind::Sequence:
            break;
        case TweenKind::Float:
            // Both the pointer and the function it points at may be empty; the from already in the
            // payload then stands.
            if (getter && *getter) p.f.from = (*getter)();
            SettleEnds(n, p.f.from, p.f.to);
            break;
        case TweenKind::Position:
        case TweenKind::LocalPosition:
        case TweenKind::Scale:
        case TweenKind::EulerRotation:
        case TweenKind::LocalEulerRotation: {
            p.v.from = ReadVector(n.kind, *p.v.transform);
            Vector3 to = p.v.to;
            // Undriven axes get an end that leaves them at their start. SettleEnds still adds from
            // to a relative end, so those need 0 here. From (1, 2, 3), to (9, 9, 9) and only X
            // driven, an absolute end becomes (9, 2, 3), a relative one (9, 0, 0) and then (10, 2,
            // 3).
            for (int axis = 0; axis < 3; ++axis)
                if (!(p.v.axes & (1 << axis))) to[axis] = n.Has(TweenFlag::Relative) ? 0.0f : p.v.from[axis];
            p.v.to = to;
            SettleEnds(n, p.v.from, p.v.to);
            break;
        }
        case TweenKind::Jump:
        case TweenKind::LocalJump:
            p.jump.from = ReadVector(n.kind, *p.jump.transform);
            SettleEnds(n, p.jump.from, p.jump.to);
            break;
        case TweenKind::PunchScale:
        case TweenKind::PunchPosition:
            // A punch returns to where it began, so only the start is captured; the Relative and
            // From flags have no effect.
            p.punch.from = ReadVector(n.kind, *p.punch.transform);
            break;
        case TweenKind::Rotation:
        case TweenKind::LocalRotation:
            p.rot.from = ReadRotation(n.kind, *p.rot.transform);
            // Rotations combine by product, not sum, so SettleEnds doesn't fit. The offset goes on
            // the right, the same order as ownAxes in ApplyValue.
            if (n.Has(TweenFlag::Relative)) p.rot.to = p.rot.from * p.rot.to;
            if (n.Has(TweenFlag::From)) std::swap(p.rot.from, p.rot.to);
            break;
        case TweenKind::RotationAdd:
        case TweenKind::LocalRotationAdd:
            p.add.from = ReadRotation(n.kind, *p.add.transform);
            break;
        case TweenKind::LookAt: {
            const Transform& t = *p.look.transform;
            // Copy point and up out first: aim shares its storage with to, so writing to below
            // destroys them. Another capture needs aim filled in again.
            const Vector3 point = p.look.aim.point;
            const Vector3 up = p.look.aim.up;
            p.look.from = t.Rotation();
            const Quaternion look = Quat::LookRotation(point - t.Position(), up);
            p.look.to = ConstrainedLook(p.look.from, look, p.look.constraint);
            if (n.Has(TweenFlag::From)) std::swap(p.look.from, p.look.to);
            break;
        }
        case TweenKind::FloatProperty:
            p.floatProperty.from = p.floatProperty.read(p.floatProperty.owner);
            SettleEnds(n, p.floatProperty.from, p.floatProperty.to);
            break;
        case TweenKind::Vector2Property:
            p.vector2Property.from = p.vector2Property.read(p.vector2Property.owner);
            SettleEnds(n, p.vector2Property.from, p.vector2Property.to);
            break;
        case TweenKind::FloatValue:
            p.floatValue.from = *p.floatValue.value;
            SettleEnds(n, p.floatValue.from, p.floatValue.to);
            break;
        case TweenKind::Vector4Value:
            p.vector4Value.from = *p.vector4Value.value;
            SettleEnds(n, p.vector4Value.from, p.vector4Value.to);
            break;
    }
}

// Expects ends already settled by CaptureStartValues and a live target, since the pointers are
// used unchecked.
void ApplyValue(TweenNode& n, float e, int increment) {
    TweenPayload& p = n.payload;
    const float inc = static_cast<float>(increment);
    const bool snap = n.Has(TweenFlag::Snap);
    switch (n.kind) {
        case TweenKind::Empty:
        case TweenKind::Sequence:
            break;
        case TweenKind::Float:
            // Each earlier incremental loop adds one whole from-to distance: 0 to 10 at e = 0.5
            // with increment 2 gives 5 + 20 = 25.
            p.f.setter(Mix(p.f.from, p.f.to, e) + inc * (p.f.to - p.f.from));
            break;
        case TweenKind::Position:
        case TweenKind::LocalPosition:
        case TweenKind::Scale:
        case TweenKind::EulerRotation:
        case TweenKind::LocalEulerRotation: {
            Vector3 v = Mix(p.v.from, p.v.to, e) + inc * (p.v.to - p.v.from);
            if (snap) v = Snapped(v);
            // Undriven axes are read afresh on each write, so changes made to them elsewhere
            // during the tween survive. Merging after the snap also keeps them unrounded.
            if (p.v.axes != Axes::All) {
                Vector3 current = ReadVector(n.kind, *p.v.transform);
                for (int axis = 0; axis < 3; ++axis)
                    if (p.v.axes & (1 << axis)) current[axis] = v[axis];
                v = current;
            }
            WriteVector(n.kind, *p.v.transform, v);
            break;
        }
        case TweenKind::Jump:
        case TweenKind::LocalJump: {
            Vector3 v = Mix(p.jump.from, p.jump.to, e) + inc * (p.jump.to - p.jump.from);
            // Each hop is the parabola 4h(1 - h), peaking at 1 when h = 0.5. With 2 jumps, e =
            // 0.25 is the top of the first hop and e = 0.5 its landing. floor keeps h within 0 to
            // 1 even when easing takes e below 0.
            if (e != 1.0f && e != 0.0f) {
                const float phase = e * static_cast<float>(p.jump.jumps);
                const float hop = phase - std::floor(phase);
                v.y += p.jump.height * 4.0f * hop * (1.0f - hop);
            }
            if (snap) v = Snapped(v);
            WriteVector(n.kind, *p.jump.transform, v);
            break;
        }
        case TweenKind::PunchScale:
        case TweenKind::PunchPosition: {
            Vector3 v = p.punch.from;
            // Both ends write the captured start exactly, and increment plays no part.
            if (e != 1.0f && e != 0.0f)
                v += p.punch.punch * PunchWave(e, p.punch.vibrato, p.punch.elasticity);
            if (snap) v = Snapped(v);
            WriteVector(n.kind, *p.punch.transform, v);
            break;
        }
        case TweenKind::Rotation:
        case TweenKind::LocalRotation: {
            Quaternion q = e == 1.0f ? p.rot.to : Quat::SlerpUnclamped(p.rot.from, p.rot.to, e);
            if (increment > 0) {
                // step turns from into to, so applying it once per earlier loop makes each loop
                // begin where the last ended. For 0 to 90 degrees about one axis, e = 0.5 and
                // increment 2 give 45 + 180 = 225.
                const Quaternion step = p.rot.to * Quat::Inverse(p.rot.from);
                for (int i = 0; i < increment; ++i) q = step * q;
            }
            WriteRotation(n.kind, *p.rot.transform, q);
            break;
        }
        case TweenKind::RotationAdd:
        case TweenKind::LocalRotationAdd: {
            // Scaling the angles instead of blending two quaternions keeps turns beyond a half
            // circle: 720 degrees at e = 0.5 is a full turn.
            const float amount = e + inc;
            const Quaternion delta = p.add.byAxis ? Quat::AngleAxis(p.add.angle * amount, p.add.by)
                                                  : Quat::Euler(p.add.by * amount);
            // Multiplying on the right turns about the transform's own axes, on the left about its
            // parent's, or the world's for RotationAdd.
            WriteRotation(n.kind, *p.add.transform, p.add.ownAxes ? p.add.from * delta : delta * p.add.from);
            break;
        }
        case TweenKind::LookAt:
            // The aim was fixed at capture, so later movement of the point or the transform isn't
            // followed. Increment isn't used, so each loop sweeps the same arc.
            p.look.transform->SetRotation(e == 1.0f ? p.look.to
                                                    : Quat::SlerpUnclamped(p.look.from, p.look.to, e));
            break;
        case TweenKind::FloatProperty: {
            const FloatPropertyData& d = p.floatProperty;
            d.write(d.owner, Mix(d.from, d.to, e) + inc * (d.to - d.from));
            break;
        }
        case TweenKind::Vector2Property: {
            const Vector2PropertyData& d = p.vector2Property;
            const Vector2 v = Mix(d.from, d.to, e) + inc * (d.to - d.from);
            // Only the written value is rounded; the stored ends stay exact, so rounding doesn't
            // build up between frames.
            d.write(d.owner, snap ? Snapped(v) : v);
            break;
        }
        case TweenKind::FloatValue:
            *p.floatValue.value = Mix(p.floatValue.from, p.floatValue.to, e) + inc * (p.floatValue.to - p.floatValue.from);
            break;
        // Writes straight through the pointer, which must stay valid while the tween runs; Snap
        // isn't applied.
        case TweenKind::Vector4Value:
            *p.vector4Value.value =
                Mix(p.vector4Value.from, p.vector4Value.to, e) + inc * (p.vector4Value.to - p.vector4Value.from);
            break;
    }
}

}  // namespace seaside
