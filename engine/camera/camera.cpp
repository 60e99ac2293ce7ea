#include "engine/camera/camera.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"

namespace seaside {
namespace {

std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

void Remove(Camera* camera) {
    std::erase(EnabledCameras(), camera);
}

}  // namespace

Camera* Camera::Main() {
    const std::vector<Camera*>& cameras = EnabledCameras();
    for (Camera* camera : cameras)
        if (camera->GetGameObject().CompareTag(MainCameraTag)) return camera;
    return cameras.empty() ? nullptr : cameras.front();
}

const std::vector<Camera*>& Camera::AllCameras() {
    return EnabledCameras();
}

void Camera::SetFieldOfView(float degrees) {
    _fieldOfView = Math::Clamp(degrees, 1.0f, 179.0f);
}

void Camera::SetClipPlanes(float nearPlane, float farPlane) {
    if (!(nearPlane > 0.0f) || !(farPlane > nearPlane)) {
        Log::Error("Camera clip planes need 0 < near < far", this);
        return;
    }
    _nearClipPlane = nearPlane;
    _farClipPlane = farPlane;
}

void Camera::OnEnable() {
    std::vector<Camera*>& cameras = EnabledCameras();
    if (std::find(cameras.begin(), cameras.end(), this) != cameras.end()) return;
    const auto at = std::upper_bound(
        cameras.begin(), cameras.end(), this,
        [](const Camera* a, const Camera* b) { return a->CreationSequence() < b->CreationSequence(); });
    cameras.insert(at, this);
}

void Camera::OnDisable() {
    Remove(this);
}

Camera::~Camera() {
    Remove(this);
}  // however the camera goes, the list never keeps it

SEASIDE_REGISTER(Camera) {
    t.Field("_fieldOfView", &Camera::_fieldOfView)
        .Field("_nearClipPlane", &Camera::_nearClipPlane)
        .Field("_farClipPlane", &Camera::_farClipPlane);
}

}  // namespace seaside
