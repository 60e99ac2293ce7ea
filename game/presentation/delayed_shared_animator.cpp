/*
 * Plays a shared animation late: Animate starts a routine that sleeps for _delay seconds and then
 * hands the transform to the animation. OnEnable and OnDisable keep that transform registered with
 * the animation only while this component is enabled.
 */
#include "game/presentation/delayed_shared_animator.h"

#include "engine/core/registry.h"

namespace seaside {

void DelayedSharedAnimator::OnEnable() {
    if (_animation) _animation->RegisterAnimatedObject(AnimatedTransform());
}

void DelayedSharedAnimator::OnDisable() {
    if (_animation) _animation->UnregisterAnimatedObject(AnimatedTransform());
}

void DelayedSharedAnimator::Animate() {
    if (!_animation) return;
    StartRoutine(AnimateAfterDelay());
}

Routine DelayedSharedAnimator::AnimateAfterDelay() {
    co_await WaitForSeconds(_delay);
    // Tested again after the wait, since the animation may have gone while the routine slept.
    if (_animation) _animation->Animate(AnimatedTransform());
}

SEASIDE_REGISTER(DelayedSharedAnimator) {
    t.Field("_animation", &DelayedSharedAnimator::_animation)
        .Field("_animatedTransform", &DelayedSharedAnimator::_animatedTransform)
        .Field("_delay", &DelayedSharedAnimator::_delay)
        .Method("Animate", &DelayedSharedAnimator::Animate);
}

}  // namespace seaside
