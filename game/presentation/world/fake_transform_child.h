#pragma once
// FakeTransformChild: follows another object as if it were its child, without being parented. At
// its first frame it stores its own local position, rotation and scale as the offsets to keep
// relative to _fakeParentTransform; after every other per-frame step (LateUpdate) it moves there,
// optionally smoothed. Axes in _ignoredPositionAxis / _ignoredRotationAxis (X = 1, Y = 2, Z = 4) are
// not followed: the stored coordinate or Euler angle is used as it is. This component writes the
// object's position and rotation (and, with _syncScale, its local scale) every frame.
#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace seaside {

class FakeTransformChild : public Component {
    SEASIDE_TYPE(FakeTransformChild, Component)

public:
    enum Axis : int { X = 1, Y = 2, Z = 4 };

    void Start() override;
    void LateUpdate() override;

    // The stored offsets (the "local" values relative to the fake parent).
    const Vector3& LocalPosition() const { return _originalPosition; }
    void SetLocalPosition(const Vector3& position) { _originalPosition = position; }
    const Quaternion& LocalRotation() const { return _originalRotation; }
    void SetLocalRotation(const Quaternion& rotation) { _originalRotation = rotation; }
    const Vector3& LocalScale() const { return _originalScale; }
    void SetLocalScale(const Vector3& scale) { _originalScale = scale; }

private:
    Vector3 TargetPosition(const Transform& parent) const;
    Quaternion TargetRotation(const Transform& parent) const;

    Ref<Transform> _fakeParentTransform;
    int _ignoredPositionAxis = 0;
    int _ignoredRotationAxis = 0;
    bool _lerpPosition = false;
    float _positionLerpSpeed = 1;
    bool _lerpRotation = false;
    float _rotationLerpSpeed = 1;
    bool _syncScale = false;

    Vector3 _originalPosition{0, 0, 0};
    Quaternion _originalRotation{1, 0, 0, 0};
    Vector3 _originalScale{1, 1, 1};
};

}  // namespace seaside
