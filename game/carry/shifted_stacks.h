#pragma once
// The swaying stacks: each slot is pushed back (local -z) by the sway of the stack's shift source
// on the same object. Single columns use the slot index as the height, grids the layer. Every
// frame each resting object is set to its current swayed slot; travelling objects are left alone.
#include "game/carry/multi_column_stack.h"
#include "game/carry/single_column_stack.h"

namespace seaside {

// The sway step shared by both kinds; Stack is the unshifted kind it derives from.
template <class Stack>
class ShiftedStack : public Stack {
public:
    void Awake() override {
        Stack::Awake();
        _shifter = this->template GetComponent<IObjectStackShiftSource>();
    }
    void Update() override { ShiftObjects(); }

    Vector3 GetObjectPosition(int index) const override {
        return Stack::GetObjectPosition(index) + Vector3(0.0f, 0.0f, -1.0f) * GetShiftDelta(index);
    }

    virtual void ShiftObjects() {
        const int count = this->ObjectCount();
        for (int i = 0; i < count; ++i) {
            auto* obj = this->ObjectAt(i);
            if (obj && !obj->IsAnimating()) obj->GetTransform().SetLocalPosition(GetObjectPosition(i));
        }
    }

protected:
    virtual float ShiftHeight(int index) const = 0;
    float GetShiftDelta(int index) const { return _shifter ? _shifter->GetShiftAmount(ShiftHeight(index)) : 0.0f; }

    IObjectStackShiftSource* _shifter = nullptr;  // on the same object: lives as long as this stack
};

template <class T>
class ShiftedSingleColumnStack : public ShiftedStack<SingleColumnStack<T>> {
    SEASIDE_CARRY_TYPE(ShiftedSingleColumnStack, SingleColumnStack<T>)

public:
    void Update() override { ShiftedStack<SingleColumnStack<T>>::Update(); }

protected:
    float ShiftHeight(int index) const override { return static_cast<float>(index); }
};

template <class T>
class ShiftedMultiColumnObjectStack : public ShiftedStack<MultiColumnStack<T>> {
    SEASIDE_CARRY_TYPE(ShiftedMultiColumnObjectStack, MultiColumnStack<T>)

public:
    void Update() override { ShiftedStack<MultiColumnStack<T>>::Update(); }

protected:
    float ShiftHeight(int index) const override { return static_cast<float>(this->GetObjectY(index)); }
};

SEASIDE_CARRY_DESCRIBER(ShiftedSingleColumnStack)
template <class T>
void TypeDescriber<ShiftedSingleColumnStack<T>>::Describe(TypeBuilder<ShiftedSingleColumnStack<T>>&) {}
SEASIDE_CARRY_DESCRIBER(ShiftedMultiColumnObjectStack)
template <class T>
void TypeDescriber<ShiftedMultiColumnObjectStack<T>>::Describe(TypeBuilder<ShiftedMultiColumnObjectStack<T>>&) {}

}  // namespace seaside
