#pragma once
// BoatVision: the boat's field of vision. Its vision object (the visible circle, normally also
// the trigger volume that tells the gun which fish are in view) is scaled to Radius in every axis
// at first frame, whenever the component is enabled, and when Radius is set while it is enabled
// (the boat's stat writes it, also when an upgrade is bought). ShowVision shows or hides it.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace seaside {

class BoatVision : public Component {
    SEASIDE_TYPE(BoatVision, Component)

public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    void ShowVision(bool show);
    Transform* VisionObject() const { return _visionObject.Get(); }
    void SetVisionObject(Transform* vision) { _visionObject = vision; }

    void OnEnable() override;
    void Start() override;

private:
    void ApplyRadius();

    Ref<Transform> _visionObject;
    float _radius = 5.0f;
};

}  // namespace seaside
