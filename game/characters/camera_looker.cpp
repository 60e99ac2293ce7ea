/*
 * Points the object at the main camera's position, leaving its rotation alone while it is inactive
 * or no main camera exists.
 */
#include "game/characters/camera_looker.h"

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"

namespace seaside {

void CameraLooker::Update() {
    if (!GetGameObject().ActiveInHierarchy()) return;
    if (const Camera* camera = Camera::Main()) GetTransform().LookAt(camera->GetTransform().Position());
}

SEASIDE_REGISTER(CameraLooker) {}

}  // namespace seaside
