/*
 * Compares the stack's count with its capacity every frame and shows or hides the label to match.
 * The label's own active flag serves as the memory of the last state, so the pop-up starts only on
 * the change to full and not on every full frame. A missing stack counts as not full, which hides
 * the label.
 */
#include "game/stations/stack_limiter.h"

#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/tween/tweens.h"

namespace seaside {

void StackLimiter::Update() {
    GameObject* label = _textObj.Get();
    if (!label) return;
    if (IsFull()) {
        if (!label->ActiveSelf()) PopUp(*label);
        return;
    }
    if (label->ActiveSelf()) {
        _popUp.Kill();
        label->SetActive(false);
    }
}

bool StackLimiter::IsFull() const {
    if (_isMultiStack) {
        const FishStack_Multi* stack = _multiStack.Get();
        return stack && stack->Capacity() <= stack->ObjectCount();
    }
    const FishStack* stack = _singleStack.Get();
    return stack && stack->Capacity().Value() <= stack->ObjectCount();
}

void StackLimiter::PopUp(GameObject& label) {
    _popUp.Kill();
    label.SetActive(true);
    Transform& transform = label.GetTransform();
    transform.SetLocalScale(Vector3(0.0f));
    // Overshoots and then settles: with a _popUpDuration of 0.5 the label grows from 0 to 1.2 in
    // about 0.33 seconds and shrinks to 1.0 in about 0.17.
    _popUp = Tweens::NewSequence()
                 .Append(Tweens::Scale(transform, Vector3(1.2f), _popUpDuration * 2.0f / 3.0f))
                 .Append(Tweens::Scale(transform, Vector3(1.0f), _popUpDuration / 3.0f));
}

SEASIDE_REGISTER(StackLimiter) {
    t.Field("_singleStack", &StackLimiter::_singleStack)
        .Field("_multiStack", &StackLimiter::_multiStack)
        .Field("_isMultiStack", &StackLimiter::_isMultiStack)
        .Field("_textObj", &StackLimiter::_textObj)
        .Field("_popUpDuration", &StackLimiter::_popUpDuration, FieldRange{0, 60});
}

}  // namespace seaside
