#pragma once
// World-space markers of a goal. WorldSpaceAttentionPointerBase is what the attention pointer drives;
// WorldSpaceAttentionPointer is the bobbing arrow: this object stands at the target (following it
// every frame when asked), its arrow model a child that bobs endlessly between the request's offset
// and _animationOffset, and is shown exactly while there is a target.
//
// Ownership: this object's position and the arrow model's local position are written here (the
// model's by its tween); nothing else moves them.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/easing/ease.h"
#include "engine/math/math.h"

namespace seaside {

class WorldSpaceAttentionPointerBase : public Component {
    SEASIDE_TYPE(WorldSpaceAttentionPointerBase, Component)

public:
    virtual void SetTarget(Transform* targetTransform, const Vector3& offset, bool follow) = 0;
    virtual void ClearTarget() = 0;
};

class WorldSpaceAttentionPointer : public WorldSpaceAttentionPointerBase {
    SEASIDE_TYPE(WorldSpaceAttentionPointer, WorldSpaceAttentionPointerBase)

public:
    void SetTarget(Transform* targetTransform, const Vector3& offset, bool follow) override;
    void ClearTarget() override;
    Transform* Target() const { return _targetTransform.Get(); }
    Transform* AnimatedPointer() const { return _animatedPointerTransform.Get(); }

    void LateUpdate() override;

private:
    void StopBobbing();

    Ref<Transform> _animatedPointerTransform;
    Vector3 _animationOffset{0, 1, 0};
    float _animationDuration = 0.5f;
    Ease _animationEase = Ease::InOutSine;
    Ref<Transform> _targetTransform;
    bool _followTarget = false;
};

}  // namespace seaside
