#pragma once
// PickupablePooledObjectStack<T>: a pile that a picker collects by stepping into this object's
// trigger volume. The pile shrinks to nothing, then every object goes to the picker captured when
// the shrink began (even if it has left meanwhile) and the pile is back at full scale.
//
// One hand-over runs at a time: objects landing during a shrink are part of it. With
// _autoPickOnStay, each landing while a picker stands in the volume starts a hand-over once no
// other is running.
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "game/carry/animated_object_stack.h"
#include "game/carry/pooled_object_picker.h"

namespace seaside {

template <class T>
class PickupablePooledObjectStack : public Component {
    SEASIDE_CARRY_TYPE(PickupablePooledObjectStack, Component)

public:
    void OnEnable() override {
        if (AnimatedObjectStack<T>* stack = _stack.Get(); stack && _autoPickOnStay)
            stack->OnObjectReceiveComplete.Subscribe(this, &PickupablePooledObjectStack::HandleObjectLanded);
    }
    void OnDisable() override {
        if (AnimatedObjectStack<T>* stack = _stack.Get())
            stack->OnObjectReceiveComplete.Unsubscribe(this, &PickupablePooledObjectStack::HandleObjectLanded);
    }

    void OnTriggerEnter(Collider& other) override {
        if (_picker.Get()) return;
        PooledObjectPicker<T>* picker = other.GetGameObject().template GetComponent<PooledObjectPicker<T>>();
        if (!picker) return;
        _picker = picker;
        HandOver();
    }
    void OnTriggerExit(Collider& other) override {
        PooledObjectPicker<T>* picker = other.GetGameObject().template GetComponent<PooledObjectPicker<T>>();
        if (picker && picker == _picker.Get()) _picker = nullptr;
    }

    PooledObjectPicker<T>* CurrentPicker() const { return _picker.Get(); }
    bool IsHandingOver() const { return _shrink.IsActive(); }
    void SetStack(AnimatedObjectStack<T>* stack, bool autoPickOnStay) {
        _stack = stack;
        _autoPickOnStay = autoPickOnStay;
    }

protected:
    void HandleObjectLanded(T*) {
        if (_picker.Get()) HandOver();
    }

    void HandOver() {
        if (_shrink.IsActive()) return;
        _shrink = Tweens::Scale(GetTransform(), 0.0f, _shrinkDuration)
                      .SetEase(_shrinkEase, _shrinkEaseOvershoot)
                      .OnComplete([self = Ref<PickupablePooledObjectStack>(this),
                                   picker = Ref<PooledObjectPicker<T>>(_picker.Get())] {
                          if (PickupablePooledObjectStack* pile = self.Get()) pile->FinishHandOver(picker.Get());
                      });
    }

    void FinishHandOver(PooledObjectPicker<T>* picker) {
        _shrink = {};
        GetTransform().SetLocalScale(Vector3(1.0f));
        AnimatedObjectStack<T>* stack = _stack.Get();
        if (picker && stack) picker->Pickup(stack->GetEveryObject());
    }

    Ref<AnimatedObjectStack<T>> _stack;
    bool _autoPickOnStay = false;
    float _shrinkDuration = 0.5f;
    Ease _shrinkEase = Ease::OutSine;
    float _shrinkEaseOvershoot = 2.0f;
    Ref<PooledObjectPicker<T>> _picker;

private:
    Tween _shrink;
};

SEASIDE_CARRY_DESCRIBER(PickupablePooledObjectStack)
template <class T>
void TypeDescriber<PickupablePooledObjectStack<T>>::Describe(TypeBuilder<PickupablePooledObjectStack<T>>& t) {
    using P = PickupablePooledObjectStack<T>;
    t.Field("_stack", &P::_stack)
        .Field("_autoPickOnStay", &P::_autoPickOnStay)
        .Field("_shrinkDuration", &P::_shrinkDuration, FieldRange{0, 3600})
        .Field("_shrinkEase", &P::_shrinkEase)
        .Field("_shrinkEaseOvershoot", &P::_shrinkEaseOvershoot);
}

}  // namespace seaside
