#pragma once
// Tutorial pointers: what shows the current tutorial target. TutorialPointerBase<T> keeps the target
// it shows and activates it while showing it (deactivating the one before), so a target listens for
// its completion exactly while a pointer shows it. AnimatedTutorialPointerBase<T> adds the bob of
// its model: a tween built at the first frame by CreateTween, restarted for each new target and
// paused without one.
//
// Ownership: the pointer writes its own transform and its model's (the model's by its tween).
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/easing/ease.h"
#include "engine/tween/tween.h"
#include "game/guidance/tutorial/tutorial_targets.h"

namespace seaside {

template <class T>
class TutorialPointerBase : public Component {
    SEASIDE_GENERIC_TYPE(TutorialPointerBase<T>, Component, "TutorialPointerBase<" + T::StaticType().name + ">")

public:
    virtual void SetTarget(T* target) {
        if (T* old = _target.Get()) old->Deactivate();
        _target = Ref<T>(target);
        if (target) target->Activate();
        _hasTarget = target != nullptr;
    }
    T* Target() const { return _target.Get(); }
    bool HasTarget() const { return _hasTarget && _target; }

protected:
    Ref<T> _target;
    bool _hasTarget = false;
};

template <class T>
struct TypeDescriber<TutorialPointerBase<T>> {
    static void Describe(TypeBuilder<TutorialPointerBase<T>>&) {}
};

template <class T>
class AnimatedTutorialPointerBase : public TutorialPointerBase<T> {
    SEASIDE_GENERIC_TYPE(AnimatedTutorialPointerBase<T>, TutorialPointerBase<T>,
                         "AnimatedTutorialPointerBase<" + T::StaticType().name + ">")

public:
    void Start() override {
        _tween = CreateTween();
        if (!this->HasTarget()) _tween.Pause();
    }
    void SetTarget(T* target) override {
        TutorialPointerBase<T>::SetTarget(target);
        if (!_tween.IsActive()) return;
        if (target) {
            _tween.Restart();
            _tween.Play();
        } else {
            _tween.Pause();
        }
    }
    Transform* AnimatedPointer() const { return _animatedPointerTransform.Get(); }
    const Tween& BobTween() const { return _tween; }

protected:
    virtual Tween CreateTween() = 0;

    Ref<Transform> _animatedPointerTransform;
    float _arrowMoveDistance = 1;
    float _arrowMoveDuration = 1;  // seconds, one bob
    float _arrowAnimationOvershoot = 1;
    Ease _arrowAnimationEase = Ease::InOutSine;
    Tween _tween;
};

template <class T>
struct TypeDescriber<AnimatedTutorialPointerBase<T>> {
    static void Describe(TypeBuilder<AnimatedTutorialPointerBase<T>>& t) {
        t.Field("_animatedPointerTransform", &AnimatedTutorialPointerBase<T>::_animatedPointerTransform)
            .Field("_arrowMoveDistance", &AnimatedTutorialPointerBase<T>::_arrowMoveDistance)
            .Field("_arrowMoveDuration", &AnimatedTutorialPointerBase<T>::_arrowMoveDuration, FieldRange{0.01, 3600})
            .Field("_arrowAnimationOvershoot", &AnimatedTutorialPointerBase<T>::_arrowAnimationOvershoot)
            .Field("_arrowAnimationEase", &AnimatedTutorialPointerBase<T>::_arrowAnimationEase);
    }
};

}  // namespace seaside
