/*
 * Keeps a vision object's scale in step with a stored radius and lets callers show or hide it.
 */
#include "game/fishing/boat_vision.h"

#include "engine/core/registry.h"
#include "engine/core/game_object.h"

namespace seaside {

void BoatVision::SetRadius(float radius) {
    _radius = radius;
    // While inactive the radius is only stored; OnEnable applies it later.
    if (IsActiveAndEnabled()) ApplyRadius();
}

void BoatVision::ShowVision(bool show) {
    if (Transform* vision = _visionObject.Get()) vision->GetGameObject().SetActive(show);
}

void BoatVision::OnEnable() { ApplyRadius(); }
void BoatVision::Start() { ApplyRadius(); }

void BoatVision::ApplyRadius() {
    // The radius is used as the local scale unchanged, so parent scales still affect the size
    // seen.
    if (Transform* vision = _visionObject.Get()) vision->SetLocalScale(Vector3(_radius));
}

SEASIDE_REGISTER(BoatVision) {
    t.Field("_visionObject", &BoatVision::_visionObject)
        .Field("_radius", &BoatVision::_radius)
        .Method("ShowVision", &BoatVision::ShowVision);
}

}  // namespace seaside
