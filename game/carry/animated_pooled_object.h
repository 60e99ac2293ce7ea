#pragma once
// AnimatedPooledObject<T>: a pooled object that runs one travel animation at a time and changes
// holder with Reparent. The travel is written by its tween; holders only read the transform.
//
// Callbacks are tied to the tween they were bound with: a kill or completion of an earlier tween
// never touches the current one, and returning the object to its pool cancels its travel, so a
// reused object is never moved by, nor reports the completion of, its previous holder's tween.
#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "game/carry/global_object_pool.h"

namespace seaside {

template <class T>
class AnimatedPooledObject : public PooledObject<T>, public IAnimatedObject {
    SEASIDE_CARRY_TYPE(AnimatedPooledObject, PooledObject<T>)

public:
    Transform& GetTransform() const override { return Component::GetTransform(); }

    void Reparent(Transform* newParent) final {
        GetTransform().SetParent(newParent, /*keepWorldPose=*/true);
        CancelAnimation(false);
    }

    void BeginAnimation(Tween animation, TweenCallback onComplete) override {
        if (_tween.IsActive() && !(_tween == animation)) CancelAnimation(false);
        _tween = animation;
        _onAnimationComplete = std::move(onComplete);
        const Ref<AnimatedPooledObject> self(this);
        const TweenId id = animation.Id();
        animation.OnComplete([self, id] {
            if (AnimatedPooledObject* me = self.Get(); me && me->_tween.Id() == id) me->HandleAnimationComplete();
        });
        animation.OnKill([self, id] {
            if (AnimatedPooledObject* me = self.Get(); me && me->_tween.Id() == id) me->HandleAnimationKill();
        });
    }

    bool IsAnimating() const override { return _tween.IsPlaying(); }

    void CancelAnimation(bool complete) override {
        Transform& transform = GetTransform();
        if (transform.LocalScale() != Vector3(1.0f)) transform.SetLocalScale(Vector3(1.0f));
        if (!_tween.IsActive()) return;
        if (!complete) _onAnimationComplete = {};
        _tween.Kill(complete);
    }

    // Returning cancels the travel before the object goes idle.
    void Despawn() override {
        CancelAnimation(false);
        PooledObject<T>::Despawn();
    }

    Tween CurrentAnimation() const { return _tween; }

protected:
    virtual void HandleAnimationComplete() {
        // Moved out first: the callback may begin the next travel and bind a new one.
        TweenCallback callback = std::move(_onAnimationComplete);
        _onAnimationComplete = {};
        if (callback) callback();
    }
    // The tween is gone (killed, or auto-killed right after its completion).
    virtual void HandleAnimationKill() {
        _tween = {};
        _onAnimationComplete = {};
    }

private:
    Tween _tween;
    TweenCallback _onAnimationComplete;
};

SEASIDE_CARRY_DESCRIBER(AnimatedPooledObject)
template <class T>
void TypeDescriber<AnimatedPooledObject<T>>::Describe(TypeBuilder<AnimatedPooledObject<T>>& t) {
    t.template Implements<IAnimatedObject>();
}

}  // namespace seaside
