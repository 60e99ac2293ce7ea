/*
 * Makes the two step methods callable by name; each one raises its matching event.
 */
#include "game/characters/character_step_observer.h"

#include "engine/core/registry.h"

namespace seaside {

SEASIDE_REGISTER(CharacterStepObserver) {
    t.Method("LeftStep", &CharacterStepObserver::LeftStep).Method("RightStep", &CharacterStepObserver::RightStep);
}

}  // namespace seaside
