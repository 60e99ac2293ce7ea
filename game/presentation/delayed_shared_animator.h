#pragma once
// DelayedSharedAnimator: plays a shared animation on _animatedTransform _delay seconds after
// Animate() (for scene wiring). Registered with the animation while enabled.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/presentation/shared_animation_base.h"

namespace seaside {

class DelayedSharedAnimator : public Component {
    SEASIDE_TYPE(DelayedSharedAnimator, Component)

public:
    void Animate();
    void Setup(SharedAnimationBase* animation, Transform* animated, float delay) {
        _animation = animation;
        _animatedTransform = animated;
        _delay = delay;
    }
    Transform& AnimatedTransform() const { return _animatedTransform ? *_animatedTransform : GetTransform(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    Routine AnimateAfterDelay();

    Ref<SharedAnimationBase> _animation;
    Ref<Transform> _animatedTransform;
    float _delay = 0;
};

}  // namespace seaside
