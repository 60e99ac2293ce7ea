#pragma once
// ScreenAttentionPointer: the HUD marker of a goal that is off screen. While it has a target that
// the camera does not see (outside the viewport, or behind the camera), its marker object is shown
// at the screen's edge, _screenMargin pixels in, on the line from the screen's centre toward the
// target; Direction() is that line's unit direction, for turning the marker's arrow. While the
// target is on screen the world arrow shows it and the marker is hidden. Its rect transform is
// placed in screen pixels from the bottom-left corner (anchor it at (0, 0) under a full-screen
// canvas).
//
// Ownership: the rect's anchored position and the marker's active flag are written here.
#include "engine/camera/camera.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/math.h"
#include "engine/ui/rect_transform.h"

namespace seaside {

class ScreenAttentionPointer : public Component {
    SEASIDE_TYPE(ScreenAttentionPointer, Component)

public:
    void SetTarget(Transform* targetTransform, const Vector3& offset);
    void ClearTarget();
    Transform* Target() const { return _targetTransform.Get(); }
    bool IsShown() const;
    const Vector2& Direction() const { return _direction; }

    void Awake() override;
    void LateUpdate() override;

private:
    void Follow(const Camera& camera, const Vector3& world);

    Ref<Camera> _camera;  // none: the main camera
    Ref<RectTransform> _rect;
    Ref<GameObject> _marker;
    float _screenMargin = 80.0f;
    Ref<Transform> _targetTransform;
    Vector3 _offset{0, 0, 0};
    Vector2 _direction{0, -1};
};

}  // namespace seaside
