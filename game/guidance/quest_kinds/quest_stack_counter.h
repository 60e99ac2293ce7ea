#pragma once
// The two stack-counting quest kinds. Each counts objects whose arrival flight into a stack has
// finished (the stack's OnObjectReceiveComplete), from the quest's activation until it completes.
// - Quest_FishTypeCatch: arrivals on the boat's multi-column `_stack` of `_typeToCatch` only (the
//   kind asset's identity decides).
// - Quest_PutFishOnStack: arrivals of any kind on `_stackSingle` when `_isSingleStack`, else on
//   `_stack`.
#include "engine/core/ref.h"
#include "game/fishing/fish_stacks.h"
#include "game/fishing/fish_type.h"
#include "game/guidance/quests/saved_counter_quest_base.h"

namespace seaside {

// Shared listening: subscribes Counted to the stack that Watched() names.
class StackCounterQuestBase : public SavedCounterQuestBase {
    SEASIDE_TYPE(StackCounterQuestBase, SavedCounterQuestBase)

protected:
    void OnStartListening() override;
    void OnStopListening() override;
    virtual AnimatedObjectStack<FishObject>* Watched() const = 0;
    virtual bool Counts(const FishObject& obj) const = 0;

private:
    void HandleObjectArrived(FishObject* obj);

    Ref<AnimatedObjectStack<FishObject>> _subscribed;
};

class Quest_FishTypeCatch : public StackCounterQuestBase {
    SEASIDE_TYPE(Quest_FishTypeCatch, StackCounterQuestBase)

public:
    const FishType* TypeToCatch() const { return _typeToCatch.Get(); }

protected:
    AnimatedObjectStack<FishObject>* Watched() const override { return _stack.Get(); }
    bool Counts(const FishObject& obj) const override;

private:
    Ref<FishType> _typeToCatch;
    Ref<FishStack_Multi> _stack;
};

class Quest_PutFishOnStack : public StackCounterQuestBase {
    SEASIDE_TYPE(Quest_PutFishOnStack, StackCounterQuestBase)

protected:
    AnimatedObjectStack<FishObject>* Watched() const override;
    bool Counts(const FishObject&) const override { return true; }

private:
    Ref<FishStack_Multi> _stack;
    Ref<FishStack> _stackSingle;
    bool _isSingleStack = false;
};

}  // namespace seaside
