#pragma once
// ButtonClickSound: the click of the button on its own object. While enabled it listens to the
// button's presses and plays _audioId ("button_click") flat through the audio manager, after the
// button's own wired calls. Every on-screen button carries one (the feedback check reports a button
// without it).
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"

namespace seaside {

class ButtonClickSound : public Component {
    SEASIDE_TYPE(ButtonClickSound, Component)

public:
    static constexpr const char* DefaultAudioId = "button_click";

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Clicked();

    std::string _audioId = DefaultAudioId;
    Ref<Button> _button;  // the button on this object, found at creation
};

}  // namespace seaside
