/*
 * Answers what a carrier can hold, pick and hand in, and blends its arm layer as its stack fills
 * and empties. The queries read _stack on each call, while the arms follow the events of the stack
 * found in Awake. Both event handlers end in BlendArms, which owns the single running tween.
 */
#include "game/stations/staff.h"

#include <algorithm>

#include "engine/core/registry.h"
#include "engine/tween/tweens.h"
#include "game/carry/object_stack_base.h"

namespace seaside {

namespace {

// A null type matches nothing, even if the list holds an empty handle.
bool Contains(const std::vector<Ref<FishType>>& types, const FishType* type) {
    return type && std::any_of(types.begin(), types.end(), [type](const Ref<FishType>& t) { return t.Get() == type; });
}

}  // namespace

void Staff::Awake() {
    if (FishStack* stack = _stack.Get()) {
        stack->OnObjectReceiveBegin.Subscribe(this, &Staff::HandleReceiveBegin);
        stack->OnGiveObject.Subscribe(this, &Staff::HandleGive);
        _subscribedStack = stack;
    }
}

void Staff::OnDestroy() {
    Unsubscribe();
    // The tween's callbacks hold only the animator, so without this the blend could go on after
    // the carrier is gone.
    _armTween.Kill();
}

void Staff::Unsubscribe() {
    if (FishStack* stack = _subscribedStack.Get()) {
        stack->OnObjectReceiveBegin.Unsubscribe(this, &Staff::HandleReceiveBegin);
        stack->OnGiveObject.Unsubscribe(this, &Staff::HandleGive);
    }
    _subscribedStack = {};
}

int Staff::Capacity() const {
    const FishStack* stack = _stack.Get();
    return stack ? stack->Capacity().Value() : 0;
}

bool Staff::HasSpaceOnStack() const {
    const FishStack* stack = _stack.Get();
    return stack && stack->ObjectCount() < Capacity();
}

bool Staff::IsFullOnStack() const {
    const FishStack* stack = _stack.Get();
    // The exact opposite of HasSpaceOnStack: without a stack the carrier counts as full. With a
    // capacity of 3, a count of 3 or 4 is full and 2 is not.
    return !stack || Capacity() <= stack->ObjectCount();
}

bool Staff::HasProductOfType(const FishType* type) const {
    const FishStack* stack = _stack.Get();
    return stack && stack->HasProductOfType(type);
}

FishObject* Staff::GetProductOfType(const FishType* type) {
    FishStack* stack = _stack.Get();
    if (!stack || !type) return nullptr;
    // Searching from the end finds the topmost match: for kinds A, B, A, a request for A takes
    // index 2. A negative index means no match.
    const int index =
        ObjectStackExtensions::FindLastIndex(*stack, [type](const FishObject& obj) { return obj.Type() == type; });
    return index < 0 ? nullptr : stack->GetObject(index);
}

bool Staff::CanPickType(const FishType* type) const { return Contains(_canPickTypes, type); }

// An empty list means opposite things here and in CanPickType: every kind is accepted here, none
// there.
bool Staff::TakesRawFish(const FishType* kind) const { return _canPickTypes.empty() || CanPickType(kind); }
bool Staff::CanGiveFor(const FishType* type) const { return Contains(_canGiveFor, type); }

void Staff::HandleReceiveBegin(FishObject*) {
    const Animator* anim = _anim.Get();
    if (anim && anim->GetLayerWeight(kArmLayer) < 1.0f) BlendArms(1.0f);
}

void Staff::HandleGive(FishObject*) {
    const FishStack* stack = _stack.Get();
    if (stack && stack->ObjectCount() == 0) BlendArms(0.0f);
}

void Staff::BlendArms(float weight) {
    Animator* anim = _anim.Get();
    if (!anim) return;
    // The old tween goes first, or two would write the same layer weight. The new one reads the
    // current weight, so a raise cut off at 0.6 lowers from 0.6 without a jump.
    _armTween.Kill();
    // The callbacks capture a handle, so an animator destroyed during the blend reads as 0 and is
    // not written to.
    const Ref<Animator> target(anim);
    _armTween = Tweens::To(
                    [target] {
                        const Animator* a = target.Get();
                        return a ? a->GetLayerWeight(kArmLayer) : 0.0f;
                    },
                    [target](float w) {
                        if (Animator* a = target.Get()) a->SetLayerWeight(kArmLayer, w);
                    },
                    weight, _animationTransitionSpeed)
                    .SetTarget(*anim);
}

SEASIDE_REGISTER(Staff) {
    t.Implements<IFishCarrier>()
        .Implements<IFeedbackSource>()
        .Field("_stack", &Staff::_stack)
        .Field("_canPickTypes", &Staff::_canPickTypes)
        .Field("_canGiveFor", &Staff::_canGiveFor)
        .Field("_anim", &Staff::_anim)
        .Field("_priority", &Staff::_priority)
        .Field("_animationTransitionSpeed", &Staff::_animationTransitionSpeed);
}

}  // namespace seaside
