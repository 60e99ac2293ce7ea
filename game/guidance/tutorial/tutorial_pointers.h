#pragma once
// The three tutorial pointers.
// - TutorialPointerWorldspace: an arrow floating near the player (`_followTransform`) that turns
//   toward a world target; within the target's CloseDistance it hangs above the target pointing
//   down. It eases toward where it wants to be by `_lerpSpeed` of the way each frame.
// - TutorialPointerUIElement: a bobbing pointer over a control, its up axis toward the control.
// - TutorialPointerPath: a stripe on the ground from just ahead of the player to the target, its
//   texture repeating in proportion to its length (material vector "_Scale").
// Each model is shown exactly while its pointer has a target; the per-frame steps run in LateUpdate,
// after the player has moved.
#include "engine/render/material.h"
#include "game/guidance/tutorial/tutorial_pointer_base.h"

namespace seaside {

class TutorialPointerWorldspace : public AnimatedTutorialPointerBase<TutorialTargetWorldspace> {
    SEASIDE_TYPE(TutorialPointerWorldspace, AnimatedTutorialPointerBase<TutorialTargetWorldspace>)

public:
    void SetTarget(TutorialTargetWorldspace* target) override;
    void LateUpdate() override;
    bool IsClose() const { return _isClose; }
    void SetFollowTransform(Transform* follow) { _followTransform = follow; }

protected:
    Tween CreateTween() override;
    virtual void HandlePerspective(float distance);

private:
    Ref<Transform> _followTransform;
    float _distanceFromSourceFar = 3;
    Vector3 _groundOffsetFar{0, 2, 0};
    float _lerpSpeed = 0.5f;
    bool _isClose = false;
};

class TutorialPointerUIElement : public AnimatedTutorialPointerBase<TutorialTargetUIElement> {
    SEASIDE_TYPE(TutorialPointerUIElement, AnimatedTutorialPointerBase<TutorialTargetUIElement>)

public:
    void SetTarget(TutorialTargetUIElement* target) override;
    void LateUpdate() override;

protected:
    Tween CreateTween() override;
};

class TutorialPointerPath : public TutorialPointerBase<TutorialTargetWorldspace> {
    SEASIDE_TYPE(TutorialPointerPath, TutorialPointerBase<TutorialTargetWorldspace>)

public:
    static constexpr const char* ScaleProperty = "_Scale";

    void Start() override;
    void SetTarget(TutorialTargetWorldspace* target) override;
    void LateUpdate() override;
    void SetFollowTransform(Transform* follow) { _followTransform = follow; }

private:
    Ref<Transform> _followTransform;
    Ref<Transform> _pathTransform;
    Ref<Transform> _meshTransform;
    float _scaleAdjustMultiplier = 1;
    float _distanceFromSource = 1;
    float _groundOffsetY = 0.0001f;
    Ref<Renderer> _pathRenderer;
    float _scaleMultiplier = 1;
};

}  // namespace seaside
