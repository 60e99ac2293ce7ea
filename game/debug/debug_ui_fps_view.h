#pragma once
// Debug_UI_FPSView: the frame rate, measured over _fpsUpdateInterval seconds of game time (so a time
// scale of 2 shows about half the real rate, and 0 stops it), shown with _fpsTextFormat.
#include <string>

#include "engine/core/component.h"
#include "engine/ui/text.h"

namespace seaside {

class Debug_UI_FPSView : public Component {
    SEASIDE_TYPE(Debug_UI_FPSView, Component)

public:
    void Awake() override;
    void Update() override;

private:
    float _fpsUpdateInterval = 0.5f;
    std::string _fpsTextFormat = "FPS: {0}";
    int _frameCount = 0;
    float _deltaTimeSum = 0;
    Ref<Text> _fpsText;  // the label on the same object
};

}  // namespace seaside
