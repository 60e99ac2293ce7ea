/*
 * Reverses a free fish handed to it, and ignores a null object or one without a Fish.
 */
#include "game/fishing/fish_movement_changer.h"

#include "engine/core/registry.h"
#include "engine/core/game_object.h"
#include "game/fishing/fish.h"
#include "game/fishing/fish_movement.h"

namespace seaside {

void FishMovementChanger::ChangeFishDirection(GameObject* object) {
    const Fish* fish = object ? object->GetComponent<Fish>() : nullptr;
    if (!fish || fish->IsCaught()) return;
    // Going through FishMovement replaces any turn in progress, which would otherwise keep writing
    // the rotation. A fish without that component is flipped at once.
    if (FishMovement* movement = object->GetComponent<FishMovement>()) {
        movement->TurnAround(kTurnSeconds);
        return;
    }
    Transform& transform = object->GetTransform();
    transform.SetEulerAngles(Vector3(0.0f, transform.EulerAngles().y + 180.0f, 0.0f));
}

SEASIDE_REGISTER(FishMovementChanger) { t.Method("ChangeFishDirection", &FishMovementChanger::ChangeFishDirection); }

}  // namespace seaside
