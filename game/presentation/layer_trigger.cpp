/*
 * Filters the physics trigger callbacks by layer and passes the other collider's object on through
 * OnEnter or OnExit.
 */
#include "game/presentation/layer_trigger.h"

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/physics/collider.h"
#include "game/framework/layer_mask_extensions.h"

namespace seaside {

void LayerTrigger::OnTriggerEnter(Collider& other) {
    if (LayerMaskExtensions::Includes(_triggerLayerMask, other.GetGameObject().Layer()))
        OnEnter.Raise(other.gameObject());
}

// The layer is read at the moment of leaving, not remembered from entry, so each event reflects
// the object's layer at that time.
void LayerTrigger::OnTriggerExit(Collider& other) {
    if (LayerMaskExtensions::Includes(_triggerLayerMask, other.GetGameObject().Layer()))
        OnExit.Raise(other.gameObject());
}

SEASIDE_REGISTER(LayerTrigger) {
    t.Implements<ITrigger>().Field("_triggerLayerMask", &LayerTrigger::_triggerLayerMask);
}

}  // namespace seaside
