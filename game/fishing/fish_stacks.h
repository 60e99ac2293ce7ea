#pragma once
// The fish stacks: FishStack, one column carried by a character or placed at a station, limited by
// its Capacity (an int or an int asset, read by the stack limiters); FishStack_Multi, the boat's
// grid, limited by a Capacity that the boat's stat writes; ShiftedFishStack, a carried column that
// sways with its carrier (the ObjectStackShiftSource on its object). HasProductOfType tells whether any
// object on a stack is of a kind (the kind asset's identity decides).
#include "game/carry/multi_column_stack.h"
#include "game/carry/shifted_stacks.h"
#include "game/carry/single_column_stack.h"
#include "game/fishing/fish_object.h"
#include "game/framework/value_reference.h"

namespace seaside {

namespace FishStacks {

bool HasProductOfType(const ObjectStackBase<FishObject>& stack, const FishType* type);
// How many objects on the stack are of a kind.
int CountOfType(const ObjectStackBase<FishObject>& stack, const FishType* type);
bool Contains(const ObjectStackBase<FishObject>& stack, const FishObject* obj);

}  // namespace FishStacks

class FishStack : public SingleColumnStack<FishObject> {
    SEASIDE_TYPE(FishStack, SingleColumnStack<FishObject>)

public:
    // A player's stack pulses the SoftImpact haptic each time an object finishes arriving.
    void Awake() override;

    IntReference& Capacity() { return _capacity; }
    const IntReference& Capacity() const { return _capacity; }
    bool IsPlayerStack() const { return _isPlayerStack; }
    void SetIsPlayerStack(bool player) { _isPlayerStack = player; }

    bool HasProductOfType(const FishType* type) const { return FishStacks::HasProductOfType(*this, type); }

private:
    void PlayArrivalHaptic(FishObject* obj);

    IntReference _capacity{5};
    bool _isPlayerStack = false;
};

// A FishStack (so carriers and limiters that name FishStack take it) whose resting objects are
// pushed back by its shift source, more the higher they sit.
class ShiftedFishStack : public ShiftedStack<FishStack> {
    SEASIDE_TYPE(ShiftedFishStack, FishStack)

public:
    void Update() override { ShiftedStack<FishStack>::Update(); }

protected:
    float ShiftHeight(int index) const override { return static_cast<float>(index); }
};

class FishStack_Multi : public MultiColumnStack<FishObject> {
    SEASIDE_TYPE(FishStack_Multi, MultiColumnStack<FishObject>)

public:
    int Capacity() const { return _capacity; }
    void SetCapacity(int capacity) { _capacity = capacity; }
    bool IsFull() const { return ObjectCount() >= _capacity; }

    bool HasProductOfType(const FishType* type) const { return FishStacks::HasProductOfType(*this, type); }

private:
    int _capacity = 10;
};

}  // namespace seaside
