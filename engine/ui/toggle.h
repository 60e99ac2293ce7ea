#pragma once
// Toggle: an on/off switch. Changing its state raises OnValueChanged with the new state, except
// through SetIsOnWithoutNotify (used when code shows a state it loaded rather than a player's choice).
#include "engine/core/component.h"
#include "engine/core/wired_event.h"

namespace seaside {

class Toggle : public Component {
    SEASIDE_TYPE(Toggle, Component)

public:
    bool IsOn() const { return _isOn; }
    // Raises OnValueChanged when the state changes; setting the current state raises nothing.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on) { _isOn = on; }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    // A press: flips the state while interactable, active and enabled. True when it flipped.
    bool Click();
    void OnEnable() override;  // a pressable control needs the click targets that press it

    WiredEvent<bool> OnValueChanged;

private:
    bool _isOn = false;
    bool _interactable = true;
};

}  // namespace seaside
