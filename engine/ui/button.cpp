/*
 * A press has to pass two gates, which Click reads anew on each call; a refused press leaves the
 * listeners untouched.
 */
#include "engine/ui/button.h"

namespace seaside {

bool Button::Click() {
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
