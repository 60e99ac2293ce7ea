#pragma once
// Button: runs its click listeners (wired calls first, then code listeners) when pressed, but only
// while it is interactable and its component is active and enabled.
#include "engine/core/component.h"
#include "engine/core/wired_event.h"

namespace seaside {

class Button : public Component {
    SEASIDE_TYPE(Button, Component)

public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    // A press (from the viewer's input, the autopilot or a test). True when OnClick ran.
    bool Click();
    void OnEnable() override;  // a pressable control needs the click targets that press it

    WiredEvent<> OnClick;

private:
    bool _interactable = true;
};

}  // namespace seaside
