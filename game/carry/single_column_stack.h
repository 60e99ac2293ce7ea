#pragma once
// SingleColumnStack<T>: slots on one straight line. Gives from any index and closes the gap: every
// object above it moves (or flies) to its new slot, and one whose arrival had begun still reports
// exactly one completion.
#include <algorithm>

#include "game/carry/animated_object_stack.h"

namespace seaside {

template <class T>
class SingleColumnStack : public AnimatedObjectStack<T> {
    SEASIDE_CARRY_TYPE(SingleColumnStack, AnimatedObjectStack<T>)

public:
    void Awake() override {
        AnimatedObjectStack<T>::Awake();
        this->OnObjectReceiveBegin.Subscribe(this, &SingleColumnStack::AddObjectToReceiveWaitlist);
        this->OnObjectReceiveComplete.Subscribe(this, &SingleColumnStack::RemoveObjectFromReceiveWaitlist);
    }

    T* GetObject() override { return this->ObjectCount() > 0 ? GetObject(this->ObjectCount() - 1) : nullptr; }

    // Removes and returns the object at index, then closes the gap; nullptr when out of range.
    virtual T* GetObject(int index) {
        T* obj = this->ObjectAt(index);
        if (index < 0 || index >= this->ObjectCount()) return nullptr;
        RemoveObjectFromReceiveWaitlist(obj);
        this->TakeAt(index);
        if (obj) this->RaiseGiveObjectEvent(obj);
        AdjustObjectPositions(index);
        return obj;
    }

    Vector3 GetObjectPosition(int index) const override {
        return _startingObjectOffset + _objectOffset * static_cast<float>(index);
    }
    Vector3 GetObjectRotation(int) const override { return Vector3(0.0f); }

    bool IsArriving(const T* obj) const {
        return std::any_of(_objectReceiveWaitlist.begin(), _objectReceiveWaitlist.end(),
                           [obj](const Ref<T>& waiting) { return waiting.Get() == obj; });
    }
    void SetAnimateAdjustment(bool animate) { _animateAdjustment = animate; }

protected:
    virtual void AddObjectToReceiveWaitlist(T* obj) { _objectReceiveWaitlist.push_back(obj); }
    virtual void RemoveObjectFromReceiveWaitlist(T* obj) {
        auto found = std::find_if(_objectReceiveWaitlist.begin(), _objectReceiveWaitlist.end(),
                                  [obj](const Ref<T>& waiting) { return waiting.Get() == obj; });
        if (found != _objectReceiveWaitlist.end()) _objectReceiveWaitlist.erase(found);
    }

    // Moves every object from startIndex up into its slot. Listeners of the completions raised here
    // may change the stack, so the bound is read again on every step.
    virtual void AdjustObjectPositions(int startIndex) {
        for (int i = std::max(startIndex, 0); i < this->ObjectCount(); ++i) {
            T* obj = this->ObjectAt(i);
            if (!obj) continue;
            obj->CancelAnimation(false);
            const bool arriving = IsArriving(obj);
            if (_animateAdjustment) {
                const Sequence flight = _adjustAnimationSettings.CreateLocalMoveSequence(
                    obj->GetTransform(), GetObjectPosition(i), GetObjectRotation(i));
                obj->BeginAnimation(flight, arriving ? this->ArrivalOf(obj) : TweenCallback{});
            } else {
                obj->GetTransform().SetLocalPosition(GetObjectPosition(i));
                obj->GetTransform().SetLocalEulerAngles(GetObjectRotation(i));
                if (arriving) this->RaiseObjectReceiveCompleteEvent(obj);
            }
        }
    }

    Vector3 _startingObjectOffset{0.0f, 0.0f, 0.0f};
    Vector3 _objectOffset{0.0f, 0.25f, 0.0f};
    bool _animateAdjustment = false;
    ObjectTravelAnimationSettings _adjustAnimationSettings;
    std::vector<Ref<T>> _objectReceiveWaitlist;
};

SEASIDE_CARRY_DESCRIBER(SingleColumnStack)
template <class T>
void TypeDescriber<SingleColumnStack<T>>::Describe(TypeBuilder<SingleColumnStack<T>>& t) {
    t.Field("_startingObjectOffset", &SingleColumnStack<T>::_startingObjectOffset)
        .Field("_objectOffset", &SingleColumnStack<T>::_objectOffset)
        .Field("_animateAdjustment", &SingleColumnStack<T>::_animateAdjustment)
        .Field("_adjustAnimationSettings", &SingleColumnStack<T>::_adjustAnimationSettings);
}

}  // namespace seaside
