#pragma once
// JoystickInputBinder: copies the on-screen stick's direction into the shared input asset every
// frame, unfiltered. Enabling or disabling it zeroes the asset, so a disabled stick leaves no stale
// direction behind.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/joystick.h"
#include "game/characters/joystick_input_so.h"

namespace seaside {

class JoystickInputBinder : public Component {
    SEASIDE_TYPE(JoystickInputBinder, Component)

public:
    void OnEnable() override { Clear(); }
    void OnDisable() override { Clear(); }
    void Update() override;

    void SetJoystick(Joystick* joystick) { _joystick = Ref<Joystick>(joystick); }
    void SetInput(JoystickInputSO* input) { _input = Ref<JoystickInputSO>(input); }

private:
    void Clear();

    Ref<Joystick> _joystick;
    Ref<JoystickInputSO> _input;
};

}  // namespace seaside
