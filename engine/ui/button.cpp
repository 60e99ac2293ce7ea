/*
 * Turns a press into a run of the button's listeners.
 */
#include "engine/ui/button.h"

#include "engine/ui/click_targets.h"

namespace seaside {

void Button::OnEnable() {
    ClickTargets::Current();
}

bool Button::Click() {
    // A refused press runs no listener, and false lets the caller tell it from a handled one.
    if (!_interactable || !IsActiveAndEnabled()) return false;
    OnClick.Invoke();
    return true;
}

SEASIDE_REGISTER(Button) {
    t.Field("_interactable", &Button::_interactable)
        .Field("OnClick", &Button::OnClick)
        .Method("Click", &Button::Click)
        .Method("SetInteractable", &Button::SetInteractable);
}

}  // namespace seaside
