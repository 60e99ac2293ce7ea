#pragma once
// CameraLooker: turns its object to face the main camera every frame (a billboard). It runs in
// Update, before the camera brain places the camera, so it faces where the camera was last frame.
#include "engine/core/component.h"

namespace seaside {

class CameraLooker : public Component {
    SEASIDE_TYPE(CameraLooker, Component)

public:
    void Update() override;
};

}  // namespace seaside
