#pragma once
// MultiLayerTriggerHolder: gives its object one trigger body per layer of _layerMask: at creation it
// makes a child "LayerTriggersHolder" and under it a copy of _layerTriggerTemplate on each layer, in
// ascending layer order.
#include <cstdint>
#include <map>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

namespace seaside {

class MultiLayerTriggerHolder : public Component {
    SEASIDE_TYPE(MultiLayerTriggerHolder, Component)

public:
    static constexpr const char* HolderName = "LayerTriggersHolder";

    // Sets every created trigger body active or inactive.
    void EnableTriggers(bool enable);
    Transform* LayerTriggersParent() const { return _layerTriggersParent.Get(); }
    GameObject* TriggerObject(int layer) const;

    // The T of the collider's grandparent (the holder's owner), or nullptr without one.
    template <class T>
    static T* GetComponentInParent(const Collider& collider) {
        const Transform* parent = collider.GetTransform().Parent();
        const Transform* grandparent = parent ? parent->Parent() : nullptr;
        return grandparent ? grandparent->GetGameObject().GetComponent<T>() : nullptr;
    }

    void SetLayerMask(std::int32_t mask) { _layerMask = mask; }
    void SetLayerTriggerTemplate(GameObject* prefab) { _layerTriggerTemplate.Reset(prefab); }
    void Awake() override;

private:
    std::int32_t _layerMask = 0;
    Ref<GameObject> _layerTriggerTemplate;
    Ref<Transform> _layerTriggersParent;
    std::map<int, Ref<GameObject>> _layerTriggerObjects;
};

}  // namespace seaside
