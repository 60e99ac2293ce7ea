/*
 * Builds trigger bodies from the set bits of _layerMask when the component wakes, then lets
 * callers switch them together or fetch one by layer. Awake fills the map keyed by layer number
 * and the other methods just read it, so before Awake there is nothing to switch or find.
 */
#include "game/presentation/multi_layer_trigger_holder.h"

#include "engine/core/application.h"
#include "engine/core/registry.h"
#include "game/framework/velto_logger.h"

namespace seaside {

void MultiLayerTriggerHolder::Awake() {
    _layerTriggerObjects.clear();
    if (_layerMask == 0) return;
    GameObject* holder = GameObject::Create(HolderName, &GetTransform());
    _layerTriggersParent.Reset(&holder->GetTransform());
    const GameObject* prefab = _layerTriggerTemplate.Get();
    for (int layer = 0; layer < 32; ++layer) {
        // The mask is read as unsigned so that bit 31, the sign bit, tests like the others. A mask
        // of 5 (binary 101) gives layers 0 and 2.
        if ((static_cast<std::uint32_t>(_layerMask) & (1u << layer)) == 0) continue;
        VeltoLogger::Message(std::to_string(layer), this);
        if (!prefab) {
            // The first selected layer already ends the loop here; the holder child stays, without
            // bodies.
            VeltoLogger::Error("MultiLayerTriggerHolder has no trigger template", this);
            return;
        }
        GameObject* body = Instantiate(*prefab, &holder->GetTransform());
        if (!body) continue;
        body->SetLayer(layer);
        _layerTriggerObjects[layer].Reset(body);
    }
}

void MultiLayerTriggerHolder::EnableTriggers(bool enable) {
    for (auto& [layer, body] : _layerTriggerObjects)
        if (GameObject* object = body.Get()) object->SetActive(enable);
}

// Gives nullptr for a layer that got no body; find, unlike operator[], adds no empty entry.
GameObject* MultiLayerTriggerHolder::TriggerObject(int layer) const {
    const auto it = _layerTriggerObjects.find(layer);
    return it == _layerTriggerObjects.end() ? nullptr : it->second.Get();
}

SEASIDE_REGISTER(MultiLayerTriggerHolder) {
    t.Field("_layerMask", &MultiLayerTriggerHolder::_layerMask)
        .Field("_layerTriggerTemplate", &MultiLayerTriggerHolder::_layerTriggerTemplate)
        .Method("EnableTriggers", &MultiLayerTriggerHolder::EnableTriggers);
}

}  // namespace seaside
