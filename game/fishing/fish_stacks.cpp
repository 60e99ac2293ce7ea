/*
 * Answers questions about the fish objects on a stack by walking its entries, and gives a player's
 * stack its arrival haptic. Kinds and objects are compared by address, so two kinds with equal
 * names stay distinct.
 */
#include "game/fishing/fish_stacks.h"

#include "engine/core/registry.h"
#include <climits>

#include "game/carry/carry_presentation.h"

namespace seaside {

namespace FishStacks {

bool HasProductOfType(const ObjectStackBase<FishObject>& stack, const FishType* type) {
    return ObjectStackExtensions::FindFirstIndex(stack, [type](const FishObject& o) { return o.Type() == type; }) >= 0;
}

int CountOfType(const ObjectStackBase<FishObject>& stack, const FishType* type) {
    int count = 0;
    // Empty slots are skipped, so a null type counts just the objects that have no kind.
    for (int i = 0; i < stack.ObjectCount(); ++i)
        if (const FishObject* obj = stack.ObjectAt(i); obj && obj->Type() == type) ++count;
    return count;
}

bool Contains(const ObjectStackBase<FishObject>& stack, const FishObject* obj) {
    // Without this check a null argument would match a reference in the list whose object is gone.
    if (!obj) return false;
    for (const Ref<FishObject>& held : stack.GetObjectList())
        if (held.Get() == obj) return true;
    return false;
}

}  // namespace FishStacks

void FishStack::Awake() {
    SingleColumnStack<FishObject>::Awake();
    OnObjectReceiveComplete.Subscribe(this, &FishStack::PlayArrivalHaptic);
}

void FishStack::PlayArrivalHaptic(FishObject*) {
    // The flag is read at each arrival, not at Awake, so SetIsPlayerStack takes effect at any
    // time.
    if (_isPlayerStack) CarryPresentation::PlayHaptic(CarryHaptic::SoftImpact);
}

SEASIDE_REGISTER(FishStack) {
    t.Field("_capacity", &FishStack::_capacity).Field("_isPlayerStack", &FishStack::_isPlayerStack);
}
SEASIDE_REGISTER(ShiftedFishStack) {}
SEASIDE_REGISTER(FishStack_Multi) {
    t.Field("_capacity", &FishStack_Multi::_capacity, FieldRange{0, INT_MAX});
}

}  // namespace seaside
