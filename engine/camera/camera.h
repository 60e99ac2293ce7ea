#pragma once
// Camera: a view into the world. The main camera is the first active, enabled camera tagged
// "MainCamera", or else the first active, enabled camera; input reads its yaw to turn the joystick
// into world directions.
#include <vector>

#include "engine/core/component.h"
#include "engine/math/math.h"
#include "engine/physics/ray.h"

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

    // The drawing surface in pixels (headless default: portrait 1080 × 1920). Screen points are in
    // pixels from the bottom-left corner; their z is the depth in world units along the view.
    static Vector2 DefaultViewportSize() { return {1080.0f, 1920.0f}; }
    const Vector2& ViewportSize() const { return _viewportSize; }
    void SetViewportSize(const Vector2& pixels);  // both sides at least 1
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    // The ray from the near plane through the screen point, for ray casts.
    Ray ScreenPointToRay(const Vector2& screen) const;

    void OnEnable() override;
    void OnDisable() override;
    ~Camera() override;

private:
    float _fieldOfView = 60.0f;
    float _nearClipPlane = 0.3f;
    float _farClipPlane = 1000.0f;
    Vector2 _viewportSize = DefaultViewportSize();
};

}  // namespace seaside
