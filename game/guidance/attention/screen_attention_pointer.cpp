/*
 * Works out in each LateUpdate whether the goal is inside the viewport and, if not, where along
 * the screen's edge its marker belongs. SetTarget and ClearTarget only store or drop the goal and
 * can hide the marker; it is shown from Follow, once a target and a camera are both there.
 */
#include "game/guidance/attention/screen_attention_pointer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/registry.h"

namespace seaside {

void ScreenAttentionPointer::Awake() {
    if (GameObject* marker = _marker.Get()) marker->SetActive(false);
}

void ScreenAttentionPointer::SetTarget(Transform* targetTransform, const Vector3& offset) {
    _targetTransform = Ref<Transform>(targetTransform);
    _offset = offset;
    if (!targetTransform) ClearTarget();
}

void ScreenAttentionPointer::ClearTarget() {
    _targetTransform.Reset();
    if (GameObject* marker = _marker.Get()) marker->SetActive(false);
}

bool ScreenAttentionPointer::IsShown() const {
    const GameObject* marker = _marker.Get();
    return marker && marker->ActiveSelf();
}

void ScreenAttentionPointer::LateUpdate() {
    const Transform* target = _targetTransform.Get();
    // The main camera is looked up every frame, so a change of main camera is picked up.
    const Camera* camera = _camera ? _camera.Get() : Camera::Main();
    if (!target || !camera) {
        if (GameObject* marker = _marker.Get(); marker && marker->ActiveSelf()) marker->SetActive(false);
        return;
    }
    Follow(*camera, target->Position() + _offset);
}

void ScreenAttentionPointer::Follow(const Camera& camera, const Vector3& world) {
    const Vector2 size = camera.ViewportSize();
    const Vector2 centre = size * 0.5f;
    const Transform& view = camera.GetTransform();
    // The offset in the camera's own axes: z is the depth in front of it, x and y the sideways and
    // upward parts.
    const Vector3 local = view.InverseTransformDirection(world - view.Position());
    Vector2 toTarget;
    bool onScreen = false;
    // Projection divides by depth, so a point on or behind the camera's plane gives no usable
    // screen position.
    if (local.z > 1e-4f) {
        const Vector3 screen = camera.WorldToScreenPoint(world);
        onScreen = screen.x >= 0 && screen.x <= size.x && screen.y >= 0 && screen.y <= size.y;
        toTarget = Vector2(screen) - centre;
    } else {
        toTarget = Vector2(local.x, local.y);  // behind the camera: the side it lies on
    }
    GameObject* marker = _marker.Get();
    // Active and onScreen being equal means the marker is in the wrong state: both true hides it,
    // both false shows it. Otherwise SetActive is not called.
    if (marker && marker->ActiveSelf() == onScreen) marker->SetActive(!onScreen);
    if (onScreen) return;
    const float length = glm::length(toTarget);
    // A goal straight behind has no sideways part to normalise; down is used instead of dividing
    // by zero.
    _direction = length > 1e-4f ? toTarget / length : Vector2(0, -1);
    // The edge of the screen shrunk by the margin, along the direction.
    const Vector2 half = glm::max(centre - Vector2(_screenMargin), Vector2(0));
    // sx and sy are the distances along the direction to the side edges and to the top or bottom
    // edge; the nearer one is hit first. On a 1920 × 1080 screen with margin 80, half is (880,
    // 460); direction (0.6, 0.8) gives sx ≈ 1467 and sy = 575, so the marker lands at (1305,
    // 1000).
    const float sx = std::fabs(_direction.x) > 1e-6f ? half.x / std::fabs(_direction.x) : INFINITY;
    const float sy = std::fabs(_direction.y) > 1e-6f ? half.y / std::fabs(_direction.y) : INFINITY;
    if (RectTransform* rect = _rect.Get()) rect->SetAnchoredPosition(centre + _direction * std::min(sx, sy));
}

SEASIDE_REGISTER(ScreenAttentionPointer) {
    t.Field("_camera", &ScreenAttentionPointer::_camera)
        .Field("_rect", &ScreenAttentionPointer::_rect)
        .Field("_marker", &ScreenAttentionPointer::_marker)
        .Field("_screenMargin", &ScreenAttentionPointer::_screenMargin, FieldRange{0, 10000});
}

}  // namespace seaside
