/*
 * Keeps the current world's enabled cameras in a list and converts points between world space and
 * pixels. OnEnable and OnDisable maintain the list that Main and AllCameras read. Both conversions
 * share the same half extents, so one undoes the other at a given depth, and the ray is built from
 * the screen-to-world one.
 */
#include "engine/camera/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"

namespace seaside {
namespace {

struct EnabledList {
    std::vector<Camera*> cameras;
};
std::vector<Camera*>& EnabledCameras() { return World::Current().Value<EnabledList>().cameras; }

void Remove(Camera* camera) {
    // Erasing a camera that is not listed does nothing, so OnDisable followed by the destructor is
    // fine.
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
    // The negated comparisons also reject NaN. A rejected pair leaves both planes as they were.
    if (!(nearPlane > 0.0f) || !(farPlane > nearPlane)) {
        Log::Error("Camera clip planes need 0 < near < far", this);
        return;
    }
    _nearClipPlane = nearPlane;
    _farClipPlane = farPlane;
}

void Camera::SetViewportSize(const Vector2& pixels) {
    // The minimum of 1 keeps the later divisions by width and height away from zero.
    _viewportSize = glm::max(pixels, Vector2(1.0f));
}

// The view's half extents at depth 1: x = tan(fov / 2) × aspect, y = tan(fov / 2).
static Vector2 HalfExtentsAtUnitDepth(const Camera& camera) {
    // With a 90 degree view on 1080 × 1920 pixels the half extents are 0.5625 and 1.
    const float tanHalf = std::tan(camera.FieldOfView() * Math::Deg2Rad * 0.5f);
    const Vector2 size = camera.ViewportSize();
    return {tanHalf * size.x / size.y, tanHalf};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector3 local = GetTransform().InverseTransformDirection(world - GetTransform().Position());
    // A point level with the camera has no projection, and dividing by its depth would blow up.
    // Points behind the camera do get x and y, so callers must check that z is positive.
    if (std::fabs(local.z) < 1e-6f) return {0, 0, local.z};
    const Vector2 half = HalfExtentsAtUnitDepth(*this);
    const Vector2 ndc(local.x / (local.z * half.x), local.y / (local.z * half.y));
    // Maps -1 … 1 to pixels: at 90 degrees and 1920 pixels high, local y 5 at depth 10 gives 0.5,
    // hence pixel 1440.
    return {(ndc.x + 1) * 0.5f * _viewportSize.x, (ndc.y + 1) * 0.5f * _viewportSize.y, local.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    const Vector2 half = HalfExtentsAtUnitDepth(*this);
    const Vector2 ndc(screen.x / _viewportSize.x * 2 - 1, screen.y / _viewportSize.y * 2 - 1);
    const Vector3 local(ndc.x * half.x * screen.z, ndc.y * half.y * screen.z, screen.z);
    return GetTransform().Position() + GetTransform().TransformDirection(local);
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const {
    const Vector3 nearPoint = ScreenToWorldPoint({screen.x, screen.y, _nearClipPlane});
    // The near point minus the camera position gives the direction, which needs a near plane above
    // 0 to have any length.
    return Ray(nearPoint, nearPoint - GetTransform().Position());
}

void Camera::OnEnable() {
    std::vector<Camera*>& cameras = EnabledCameras();
    if (std::find(cameras.begin(), cameras.end(), this) != cameras.end()) return;
    // Inserting by creation sequence puts a re-enabled camera back in its old place, so Main does
    // not depend on the order of enabling.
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
