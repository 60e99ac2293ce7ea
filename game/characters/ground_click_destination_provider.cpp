/*
 * Casts a ray from the main camera through the first touch and sends the character to the point it
 * hits.
 */
#include "game/characters/ground_click_destination_provider.h"

#include "engine/camera/camera.h"
#include "engine/core/registry.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"

namespace seaside {

void GroundClickDestinationProvider::Update() {
    // The count is tested first, so GetTouch(0) is not asked for without a touch.
    if (Input::TouchCount() < 2 || Input::GetTouch(0).phase != TouchPhase::Began) return;
    const Camera* camera = Camera::Main();
    CharacterControllerDestination* target = _target.Get();
    if (!camera || !target) return;
    RaycastHit hit;
    // A miss leaves the earlier destination standing.
    if (Physics::Raycast(camera->ScreenPointToRay(Input::GetTouch(0).position), hit)) target->SetDestination(hit.point);
}

SEASIDE_REGISTER(GroundClickDestinationProvider) { t.Field("_target", &GroundClickDestinationProvider::_target); }

}  // namespace seaside
