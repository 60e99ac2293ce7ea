#pragma once
// FishingLine: a two-point line from the rod tip to the float. While the gun has nets out the float
// follows the oldest one, a frame behind (it stays where it was once that net is gone); with no
// net out it rests at the rod tip. The line and the float are written here every frame.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/render/line_renderer.h"

namespace seaside {

class Gun;

class FishingLine : public Component {
    SEASIDE_TYPE(FishingLine, Component)

public:
    const Vector3& FloaterPosition() const { return _floaterPosition; }

    void Update() override;

    void Set(Gun* gun, LineRenderer* line, Transform* floater, Transform* rodTip) {
        _gun = gun;
        _lineRenderer = line;
        _floater = floater;
        _startPosition = rodTip;
    }

private:
    Ref<Gun> _gun;
    Ref<LineRenderer> _lineRenderer;
    Ref<Transform> _floater;
    Ref<Transform> _startPosition;
    Vector3 _floaterPosition{0.0f};
};

}  // namespace seaside
