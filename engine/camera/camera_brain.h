#pragma once
// CameraBrain: sits on a camera and, in the camera-brain phase of each frame (after LateUpdate),
// shows the best live virtual camera (VirtualCamera::Best). When the best one changes, the camera
// blends from where it is to the new one's pose (position lerped, rotation slerped, field of view
// lerped) over _blendTime seconds of game time with _blendEase; a blend time of 0 cuts.
//
// Ownership: while a virtual camera is live, the brain writes the camera's world pose and field of
// view every frame; other code only reads them.
#include <vector>

#include "engine/camera/virtual_camera.h"
#include "engine/core/component.h"
#include "engine/easing/ease.h"

namespace seaside {

class CameraBrain : public Component {
    SEASIDE_TYPE(CameraBrain, Component)

public:
    VirtualCamera* ActiveVirtualCamera() const { return _active.Get(); }
    bool IsBlending() const { return _blendElapsed < _blendDuration; }
    float BlendTime() const { return _blendTime; }
    void SetBlend(float seconds, Ease ease) {
        _blendTime = seconds;
        _blendEase = ease;
    }

    // One brain step (the frame phase calls it for every live brain).
    void Think(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;
    ~CameraBrain() override;

private:
    void Apply(const Vector3& position, const Quaternion& rotation, float fieldOfView);

    float _blendTime = 1.0f;
    Ease _blendEase = Ease::InOutSine;

    Ref<VirtualCamera> _active;
    Vector3 _fromPosition{0, 0, 0};
    Quaternion _fromRotation{1, 0, 0, 0};
    float _fromFieldOfView = 60.0f;
    float _blendElapsed = 0;
    float _blendDuration = 0;
    bool _shownAny = false;
};

}  // namespace seaside
