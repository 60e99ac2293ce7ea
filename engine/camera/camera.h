#pragma once
// Camera: a view into the world. The main camera is the first active, enabled camera tagged
// "MainCamera", or else the first active, enabled camera; input reads its yaw to turn the joystick
// into world directions.
#include <vector>

#include "engine/core/component.h"

namespace seaside {

class Camera : public Component {
    SEASIDE_TYPE(Camera, Component)

public:
    static constexpr const char* MainCameraTag = "MainCamera";

    static Camera* Main();
    // Every active and enabled camera, in creation order.
    static const std::vector<Camera*>& AllCameras();

    float FieldOfView() const { return _fieldOfView; }  // vertical, degrees
    void SetFieldOfView(float degrees);                 // clamped to 1 … 179
    float NearClipPlane() const { return _nearClipPlane; }
    float FarClipPlane() const { return _farClipPlane; }
    void SetClipPlanes(float nearPlane, float farPlane);

    void OnEnable() override;
    void OnDisable() override;
    ~Camera() override;

private:
    float _fieldOfView = 60.0f;
    float _nearClipPlane = 0.3f;
    float _farClipPlane = 1000.0f;
};

}  // namespace seaside
