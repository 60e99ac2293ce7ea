/*
 * Gives two quest kinds one path for subscribing and counting. When listening starts, the base
 * class asks Watched() for the stack, and each arrival then goes through Counts(), so a kind
 * supplies only those two answers. An accepted arrival raises the count by one through SetCount.
 */
#include "game/guidance/quest_kinds/quest_stack_counter.h"

#include "engine/core/registry.h"
#include "game/framework/velto_logger.h"

namespace seaside {

void StackCounterQuestBase::OnStartListening() {
    AnimatedObjectStack<FishObject>* stack = Watched();
    if (!stack) {
        VeltoLogger::Error("Quest [" + QuestId() + "] has no stack to count", this);
        return;
    }
    stack->OnObjectReceiveComplete.Subscribe(this, &StackCounterQuestBase::HandleObjectArrived);
    // Unsubscribing goes by this reference and does not ask Watched() again, whose answer could
    // differ by then.
    _subscribed = stack;
}

void StackCounterQuestBase::OnStopListening() {
    if (AnimatedObjectStack<FishObject>* stack = _subscribed.Get())
        stack->OnObjectReceiveComplete.Unsubscribe(this, &StackCounterQuestBase::HandleObjectArrived);
    _subscribed.Reset();
}

void StackCounterQuestBase::HandleObjectArrived(FishObject* obj) {
    if (!obj || !Counts(*obj)) return;
    SetCount(Count() + 1);
}

bool Quest_FishTypeCatch::Counts(const FishObject& obj) const {
    const FishType* wanted = _typeToCatch.Get();
    // With no wanted type set nothing counts, not even a fish that has no type itself.
    return wanted && obj.Type() == wanted;
}

AnimatedObjectStack<FishObject>* Quest_PutFishOnStack::Watched() const {
    if (_isSingleStack) return _stackSingle.Get();
    return _stack.Get();
}

SEASIDE_REGISTER(StackCounterQuestBase) {}

SEASIDE_REGISTER(Quest_FishTypeCatch) {
    t.Field("_typeToCatch", &Quest_FishTypeCatch::_typeToCatch).Field("_stack", &Quest_FishTypeCatch::_stack);
}

SEASIDE_REGISTER(Quest_PutFishOnStack) {
    t.Field("_stack", &Quest_PutFishOnStack::_stack)
        .Field("_stackSingle", &Quest_PutFishOnStack::_stackSingle)
        .Field("_isSingleStack", &Quest_PutFishOnStack::_isSingleStack);
}

}  // namespace seaside
