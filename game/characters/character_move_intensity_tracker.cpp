/*
 * Finds the moving object once, in Awake, for ShiftIntensity to read on demand.
 */
#include "game/characters/character_move_intensity_tracker.h"

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "game/framework/velto_logger.h"

namespace seaside {

void CharacterMoveIntensityTracker::Awake() {
    _movementController = GetGameObject().GetComponent<IMovingObject>();
    // Casting the interface to its Component gives a reference that notices destruction;
    // ShiftIntensity checks it and returns 0 once it is gone.
    _movementComponent = Ref<Component>(dynamic_cast<Component*>(_movementController));
    if (!_movementController)
        VeltoLogger::Error("CharacterMoveIntensityTracker of \"" + GetGameObject().Name() +
                               "\" found no moving object on its object; it reports 0",
                           this);
}

SEASIDE_REGISTER(CharacterMoveIntensityTracker) {}

}  // namespace seaside
