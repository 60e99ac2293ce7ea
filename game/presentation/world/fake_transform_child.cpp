/*
 * Recomputes a world pose each LateUpdate() from a fake parent's transform and the offsets
 * captured in Start(). Ignored axes are replaced first, then smoothing moves from the current pose
 * towards that target, and the result is written in one call. Without a parent the object is left
 * as it is.
 */
#include "game/presentation/world/fake_transform_child.h"

#include "engine/core/registry.h"
#include "engine/time/time.h"

namespace seaside {

// The axis masks go up to 7 because X + Y + Z = 1 + 2 + 4, which ignores all three axes.
SEASIDE_REGISTER(FakeTransformChild) {
    t.Field("_fakeParentTransform", &FakeTransformChild::_fakeParentTransform)
        .Field("_ignoredPositionAxis", &FakeTransformChild::_ignoredPositionAxis, FieldRange{0, 7})
        .Field("_ignoredRotationAxis", &FakeTransformChild::_ignoredRotationAxis, FieldRange{0, 7})
        .Field("_lerpPosition", &FakeTransformChild::_lerpPosition)
        .Field("_positionLerpSpeed", &FakeTransformChild::_positionLerpSpeed)
        .Field("_lerpRotation", &FakeTransformChild::_lerpRotation)
        .Field("_rotationLerpSpeed", &FakeTransformChild::_rotationLerpSpeed)
        .Field("_syncScale", &FakeTransformChild::_syncScale);
}

namespace {

// Normalised linear interpolation, the short way round.
Quaternion Nlerp(const Quaternion& a, Quaternion b, float t) {
    // q and -q are the same rotation; a negative dot product means b is the far one, so flipping
    // it avoids the long way round.
    if (glm::dot(a, b) < 0) b = -b;
    return glm::normalize(a * (1.0f - t) + b * t);
}

}  // namespace

void FakeTransformChild::Start() {
    const Transform& own = GetTransform();
    _originalPosition = own.LocalPosition();
    _originalRotation = own.LocalRotation();
    _originalScale = own.LocalScale();
}

Vector3 FakeTransformChild::TargetPosition(const Transform& parent) const {
    // An unrotated, unscaled parent at (10, 3, 5) with offset (1, 2, 0) gives (11, 5, 5). With
    // mask 2 the stored y is used as a world coordinate, giving (11, 2, 5).
    Vector3 target = parent.TransformPoint(_originalPosition);
    if (_ignoredPositionAxis & X) target.x = _originalPosition.x;
    if (_ignoredPositionAxis & Y) target.y = _originalPosition.y;
    if (_ignoredPositionAxis & Z) target.z = _originalPosition.z;
    return target;
}

Quaternion FakeTransformChild::TargetRotation(const Transform& parent) const {
    // With nothing ignored the quaternion is used directly, which avoids a round trip through
    // Euler angles.
    if (_ignoredRotationAxis == 0) return parent.Rotation() * _originalRotation;
    Vector3 angles = Quat::ToEuler(parent.Rotation() * _originalRotation);
    const Vector3 stored = Quat::ToEuler(_originalRotation);
    if (_ignoredRotationAxis & X) angles.x = stored.x;
    if (_ignoredRotationAxis & Y) angles.y = stored.y;
    if (_ignoredRotationAxis & Z) angles.z = stored.z;
    return Quat::Euler(angles);
}

void FakeTransformChild::LateUpdate() {
    const Transform* parent = _fakeParentTransform.Get();
    if (!parent) return;
    Transform& own = GetTransform();
    const float dt = Time::DeltaTime();
    Vector3 position = TargetPosition(*parent);
    Quaternion rotation = TargetRotation(*parent);
    // At 0.02 s and speed 5 this covers 0.1 of the remaining distance. The clamp stops a long
    // frame or high speed from overshooting the target.
    if (_lerpPosition) position = own.Position() + (position - own.Position()) * Math::Clamp01(dt * _positionLerpSpeed);
    if (_lerpRotation) rotation = Nlerp(own.Rotation(), rotation, Math::Clamp01(dt * _rotationLerpSpeed));
    own.SetPositionAndRotation(position, rotation);
    if (_syncScale) own.SetLocalScale(_originalScale * parent->LocalScale());
}

}  // namespace seaside
