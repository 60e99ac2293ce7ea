/*
 * Collects the resettable components of its own object once in Awake, then forwards each reset or
 * revert to them in that order. Components added later are not reached.
 */
#include "game/fishing/vehicles/car_reseter.h"

#include "engine/core/game_object.h"
#include "engine/core/registry.h"

namespace seaside {

void CarReseter::Awake() {
    _resetables.clear();
    for (IResetable* resetable : GetGameObject().GetComponents<IResetable>())
        _resetables.emplace_back(resetable);
}

void CarReseter::ResetCarInput() {
    for (const Ref<IResetable>& resetable : _resetables)
        if (resetable) resetable->ResetValues();
}

void CarReseter::RevertCarInput() {
    for (const Ref<IResetable>& resetable : _resetables)
        if (resetable) resetable->RevertValues();
}

SEASIDE_REGISTER(CarReseter) {
    t.Method("ResetCarInput", &CarReseter::ResetCarInput)
        .Method("RevertCarInput", &CarReseter::RevertCarInput);
}

}  // namespace seaside
