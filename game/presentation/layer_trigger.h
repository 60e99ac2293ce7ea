#pragma once
// LayerTrigger: the smallest trigger: reports objects whose layer is in _triggerLayerMask (default:
// layer 0 only) entering and leaving its object's volume.
#include <cstdint>

#include "engine/core/game_object.h"
#include "game/presentation/i_trigger.h"

namespace seaside {

class LayerTrigger : public Component, public ITrigger {
    SEASIDE_TYPE(LayerTrigger, Component)

public:
    Event<GameObject*> OnEnter;
    Event<GameObject*> OnExit;
    Event<GameObject*>& EnterEvent() override { return OnEnter; }
    Event<GameObject*>& ExitEvent() override { return OnExit; }
    void SetTriggerLayerMask(std::int32_t mask) { _triggerLayerMask = mask; }

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    std::int32_t _triggerLayerMask = 1;
};

}  // namespace seaside
