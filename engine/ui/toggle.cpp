/*
 * A press passes Click's checks and goes through SetIsOn, which tells listeners only of a real
 * change.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/click_targets.h"

namespace seaside {

void Toggle::OnEnable() {
    ClickTargets::Current();
}

void Toggle::SetIsOn(bool on) {
    if (_isOn == on) return;
    // Stored before the event is raised, so a listener calling SetIsOn with the same value returns
    // early instead of recursing.
    _isOn = on;
    OnValueChanged.Invoke(on);
}

bool Toggle::Click() {
    if (!_interactable || !IsActiveAndEnabled()) return false;
    SetIsOn(!_isOn);
    return true;
}

SEASIDE_REGISTER(Toggle) {
    t.Field("_isOn", &Toggle::_isOn)
        .Field("_interactable", &Toggle::_interactable)
        .Field("OnValueChanged", &Toggle::OnValueChanged)
        .Method("SetIsOn", &Toggle::SetIsOn)
        .Method("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify)
        .Method("Click", &Toggle::Click);
}

}  // namespace seaside
