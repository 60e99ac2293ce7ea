#pragma once
// Factories of tweens. Each returns a handle to a tween that plays from the next update on; its
// start value is read from the target at that moment (after any delay). The target is the animated
// transform, component or material: the tween dies silently once that object is destroyed.
// The facility knows transforms; the modules owning other things tween them through PropertyTo and
// ValueTo (UI elements: engine/ui/ui_tweens.h; materials: engine/render/material_tweens.h).
#include <string>
#include <type_traits>
#include <utility>

#include "engine/math/math.h"
#include "engine/tween/inline_function.h"
#include "engine/tween/tween.h"

namespace seaside {

class Object;
class Transform;

namespace Tweens {

// Position (world) and local position; the X/Y/Z forms drive one coordinate and leave the others free.
Tween Move(Transform& transform, const Vector3& to, float duration, bool snapping = false);
Tween MoveX(Transform& transform, float to, float duration, bool snapping = false);
Tween MoveY(Transform& transform, float to, float duration, bool snapping = false);
Tween MoveZ(Transform& transform, float to, float duration, bool snapping = false);
Tween LocalMove(Transform& transform, const Vector3& to, float duration, bool snapping = false);
Tween LocalMoveX(Transform& transform, float to, float duration, bool snapping = false);
Tween LocalMoveY(Transform& transform, float to, float duration, bool snapping = false);
Tween LocalMoveZ(Transform& transform, float to, float duration, bool snapping = false);

// Hops to a point: `jumps` arcs of `height` above the straight path; ends exactly at `to`.
Tween Jump(Transform& transform, const Vector3& to, float height, int jumps, float duration,
           bool snapping = false);
Tween LocalJump(Transform& transform, const Vector3& to, float height, int jumps, float duration,
                bool snapping = false);

// Rotation to Euler angles (degrees) or a rotation. Fast takes the shortest way; FastBeyond360
// turns through the numbers (720 is two turns); the AxisAdd modes add the angles to the start.
Tween Rotate(Transform& transform, const Vector3& eulerDegrees, float duration,
             RotateMode mode = RotateMode::Fast);
Tween Rotate(Transform& transform, const Quaternion& to, float duration);
Tween LocalRotate(Transform& transform, const Vector3& eulerDegrees, float duration,
                  RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform& transform, const Quaternion& to, float duration);
// Adds `degrees` about `axis` (in the transform's own frame) to its starting local rotation.
Tween LocalRotateAdd(Transform& transform, const Vector3& axis, float degrees, float duration);
// Turns the transform's forward toward a world point (fixed when the tween starts).
Tween LookAt(Transform& transform, const Vector3& worldPoint, float duration,
             AxisConstraint constraint = AxisConstraint::None, const Vector3& up = Vec3::Up);

// Local scale.
Tween Scale(Transform& transform, const Vector3& to, float duration);
Tween Scale(Transform& transform, float to, float duration);

// Punches: the value is pushed by `punch`, oscillates `vibrato` times with fading strength (swings
// past the start scaled by `elasticity`, 0 … 1) and ends exactly where it started.
Tween PunchScale(Transform& transform, const Vector3& punch, float duration, int vibrato = 10,
                 float elasticity = 1.0f);
Tween PunchPosition(Transform& transform, const Vector3& punch, float duration, int vibrato = 10,
                    float elasticity = 1.0f, bool snapping = false);

// Any float: the getter is read when the tween starts, the setter is called every step. Both are
// stored inline (see InlineFunction): capture pointers or small values.
template <class Getter, class Setter>
requires(std::is_constructible_v<InlineFunction<float()>, Getter> &&
         std::is_constructible_v<InlineFunction<void(float)>, Setter>)
Tween To(Getter&& getter, Setter&& setter, float to, float duration);

// Where To puts a new float tween's getter and setter: built in place, not copied through calls.
struct FloatTweenStorage {
    Tween tween;
    InlineFunction<float()>& getter;
    InlineFunction<void(float)>& setter;
};
FloatTweenStorage NewFloatTween(float to, float duration);

template <class Getter, class Setter>
requires(std::is_constructible_v<InlineFunction<float()>, Getter> &&
         std::is_constructible_v<InlineFunction<void(float)>, Setter>)
Tween To(Getter&& getter, Setter&& setter, float to, float duration) {
    const FloatTweenStorage made = NewFloatTween(to, duration);
    made.getter = InlineFunction<float()>(std::forward<Getter>(getter));
    made.setter = InlineFunction<void(float)>(std::forward<Setter>(setter));
    return made.tween;
}

// A property of an object the facility does not know, read when the tween starts and written every
// step through plain functions of its owner (no allocation, no capture). `target` is the object the
// tween dies with; owner is what read and write are given (usually the target itself).
struct FloatProperty {
    void* owner;
    float (*read)(const void* owner);
    void (*write)(void* owner, float value);
};
struct Vector2Property {
    void* owner;
    Vector2 (*read)(const void* owner);
    void (*write)(void* owner, const Vector2& value);
};
Tween PropertyTo(Object& target, const FloatProperty& property, float to, float duration);
Tween PropertyTo(Object& target, const Vector2Property& property, const Vector2& to, float duration,
                 bool snapping = false);

// A value `target` holds in place (a material's property slot): read and written directly. The value
// must live as long as the target.
Tween ValueTo(Object& target, float& value, float to, float duration);
Tween ValueTo(Object& target, Vector4& value, const Vector4& to, float duration);

// A callback after a delay (a tween that drives nothing).
Tween DelayedCall(float delay, TweenCallback callback);
template <class F>
requires(std::invocable<F&> && !std::is_convertible_v<F, TweenCallback>) Tween
    DelayedCall(float delay, F&& f) {
    return DelayedCall(delay, TweenCallback(SubscriptionKey{}, std::forward<F>(f)));
}

// An empty sequence, to be filled with Append, Join, Insert and intervals.
Sequence NewSequence();

}  // namespace Tweens
}  // namespace seaside
