/*
 * Takes an object in by parenting it to the stack, starting a local flight to the next slot and
 * listing it at once, then reports its landing from the callback bound to that flight. Awake
 * decides which effects can play, and the raise methods rely on those answers. Between OnEnable
 * and OnDisable, the give and arrival events also drive the optional pulses.
 */
#pragma once
// AnimatedObjectStack<T>: a stack whose new objects fly into their slots. An object counts as part
// of the stack from the moment it is received; OnObjectReceiveComplete waits for its flight. Two
// objects received in quick succession target slots n and n + 1 although neither has landed.
#include <string>

#include "engine/core/ref.h"
#include "game/carry/carry_presentation.h"
#include "game/carry/object_stack_base.h"
#include "game/carry/object_travel_animation_settings.h"
#include "game/presentation/feedback_source.h"
#include "game/presentation/shared_animation_base.h"

namespace seaside {

template <class T>
class AnimatedObjectStack : public ObjectStackBase<T>,
                            public ITransformHolder,
                            public IDelayedObjectReceiver<T>,
                            public IFeedbackSource {
    SEASIDE_CARRY_TYPE(AnimatedObjectStack, ObjectStackBase<T>)

public:
    // Implements the interface by forwarding to the component's own transform; without the
    // qualifier the call would recurse.
    Transform& GetTransform() const override { return Component::GetTransform(); }

    void Awake() override {
        // Looked up once, so the effect hooks must be set before this runs; an effect added later
        // stays silent for this stack.
        _playReceiveEffect = CarryPresentation::HasEffect(_receiveEffectPlayableId);
        _playGiveEffect = CarryPresentation::HasEffect(_giveEffectPlayableId);
    }
    // The optional shared pulses: the stack's own transform pulses on each give and each arrival.
    void OnEnable() override {
        if (SharedAnimationBase* give = _givePulseAnimation.Get()) {
            give->RegisterAnimatedObject(GetTransform());
            this->OnGiveObject.Subscribe(this, &AnimatedObjectStack::PlayGivePulseAnimation);
        }
        if (SharedAnimationBase* receive = _receivePulseAnimation.Get()) {
            receive->RegisterAnimatedObject(GetTransform());
            this->OnObjectReceiveComplete.Subscribe(this, &AnimatedObjectStack::PlayReceivePulseAnimation);
        }
    }
    // Mirrors OnEnable and leaves flights alone: an arrival checks only that the stack and the
    // object are alive, so landings are still reported while the stack is disabled.
    void OnDisable() override {
        if (SharedAnimationBase* give = _givePulseAnimation.Get()) {
            give->UnregisterAnimatedObject(GetTransform());
            this->OnGiveObject.Unsubscribe(this, &AnimatedObjectStack::PlayGivePulseAnimation);
        }
        if (SharedAnimationBase* receive = _receivePulseAnimation.Get()) {
            receive->UnregisterAnimatedObject(GetTransform());
            this->OnObjectReceiveComplete.Unsubscribe(this, &AnimatedObjectStack::PlayReceivePulseAnimation);
        }
    }

    void ReceiveObject(T* obj) override {
        if (!obj) return;
        // Raised before anything changes, so listeners still see the object under its old parent
        // and outside the list.
        RaiseObjectReceiveBeginEvent(obj);
        // Must come before the flight is built and bound. Reparent keeps the world pose, so the
        // local move starts where the object is now, and it cancels any running travel, which
        // would kill the new flight if done later.
        obj->Reparent(&GetTransform());
        // Read before the push, so it is the slot the object is about to fill: with 3 objects held
        // the index is 3, and the next object gets 4.
        const int index = this->ObjectCount();
        const Sequence flight = _receiveAnimationSettings.CreateLocalMoveSequence(
            obj->GetTransform(), this->GetObjectPosition(index), this->GetObjectRotation(index));
        obj->BeginAnimation(flight, ArrivalOf(obj));
        this->_objectList.push_back(obj);
    }

    // The settings are read as each flight is created, so a change affects later objects and not
    // those already flying.
    ObjectTravelAnimationSettings& ReceiveAnimationSettings() { return _receiveAnimationSettings; }
    void DescribeFeedback(FeedbackUse& use) const override {
        use.Effect(_receiveEffectPlayableId);
        use.Effect(_giveEffectPlayableId);
        // Only the landing effect is reported as needed; an empty give effect id gets no such
        // note.
        use.Needs("_receiveEffectPlayableId", !_receiveEffectPlayableId.empty(), "nothing shows where an object lands");
    }

protected:
    // The completion that reports obj's arrival, if this stack and obj are still alive.
    TweenCallback ArrivalOf(T* obj) {
        // Holds references instead of raw pointers because either side can be destroyed during the
        // flight. An object reparented in mid-flight loses this callback, so its arrival here is
        // never reported.
        return TweenCallback(SubscriptionKey{}, [self = Ref<AnimatedObjectStack>(this), o = Ref<T>(obj)] {
            AnimatedObjectStack* stack = self.Get();
            if (T* arrived = o.Get(); stack && arrived) stack->RaiseObjectReceiveCompleteEvent(arrived);
        });
    }

    void RaiseGiveObjectEvent(T* obj) override {
        ObjectStackBase<T>::RaiseGiveObjectEvent(obj);
        // The position is read after the base has run, so the effect plays wherever the object is
        // by then.
        if (_playGiveEffect) CarryPresentation::PlayEffect(_giveEffectPlayableId, obj->GetTransform().Position());
    }
    virtual void RaiseObjectReceiveBeginEvent(T* obj) { this->OnObjectReceiveBegin.Raise(obj); }
    virtual void RaiseObjectReceiveCompleteEvent(T* obj) {
        // Played before the event, since a listener may move the object or return it to its pool
        // and the landing position would be lost.
        if (_playReceiveEffect)
            CarryPresentation::PlayEffect(_receiveEffectPlayableId, obj->GetTransform().Position());
        this->OnObjectReceiveComplete.Raise(obj);
    }

    ObjectTravelAnimationSettings _receiveAnimationSettings;
    std::string _receiveEffectPlayableId;
    std::string _giveEffectPlayableId;
    Ref<SharedAnimationBase> _receivePulseAnimation;
    Ref<SharedAnimationBase> _givePulseAnimation;

private:
    void PlayGivePulseAnimation(T*) {
        if (SharedAnimationBase* give = _givePulseAnimation.Get()) give->Animate(GetTransform());
    }
    void PlayReceivePulseAnimation(T*) {
        if (SharedAnimationBase* receive = _receivePulseAnimation.Get()) receive->Animate(GetTransform());
    }

    // Derived in Awake, and therefore not registered as fields below.
    bool _playReceiveEffect = false;
    bool _playGiveEffect = false;
};

SEASIDE_CARRY_DESCRIBER(AnimatedObjectStack)
template <class T>
void TypeDescriber<AnimatedObjectStack<T>>::Describe(TypeBuilder<AnimatedObjectStack<T>>& t) {
    t.template Implements<ITransformHolder>()
        .template Implements<IFeedbackSource>()
        .Field("_receiveAnimationSettings", &AnimatedObjectStack<T>::_receiveAnimationSettings)
        .Field("_receiveEffectPlayableId", &AnimatedObjectStack<T>::_receiveEffectPlayableId)
        .Field("_giveEffectPlayableId", &AnimatedObjectStack<T>::_giveEffectPlayableId)
        .Field("_receivePulseAnimation", &AnimatedObjectStack<T>::_receivePulseAnimation)
        .Field("_givePulseAnimation", &AnimatedObjectStack<T>::_givePulseAnimation);
}

}  // namespace seaside
