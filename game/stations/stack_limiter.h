#pragma once
// StackLimiter: a label over a fish stack that pops up while the stack holds its capacity or more,
// and hides as soon as it holds less. The capacity is read every frame (a single stack's capacity
// reference, a multi stack's Capacity), so an upgraded capacity counts at once.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "game/fishing/fish_stacks.h"

namespace seaside {

class StackLimiter : public Component {
    SEASIDE_TYPE(StackLimiter, Component)

public:
    void Update() override;
    void OnDisable() override { _popUp.Kill(); }

    void SetSingleStack(FishStack* stack) {
        _singleStack = stack;
        _isMultiStack = false;
    }
    void SetMultiStack(FishStack_Multi* stack) {
        _multiStack = stack;
        _isMultiStack = true;
    }
    void SetLabel(GameObject* label) { _textObj = label; }

private:
    bool IsFull() const;
    void PopUp(GameObject& label);

    Ref<FishStack> _singleStack;
    Ref<FishStack_Multi> _multiStack;
    bool _isMultiStack = false;
    Ref<GameObject> _textObj;
    float _popUpDuration = 0.5f;
    Sequence _popUp;
};

}  // namespace seaside
