/*
 * Filters collider notifications by one rule and passes the matching objects on as events. Awake()
 * turns the authored rule into a member function pointer, TriggerCheck() calls through it, and the
 * enter and exit callbacks raise events only when it agrees.
 */
#include "game/presentation/simple_trigger.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "game/framework/layer_mask_extensions.h"
#include "game/framework/velto_logger.h"

namespace seaside {

void SimpleTrigger::Awake() {
    // The choice is made once: a SetTriggerType() after Awake() does not change the check. The tag
    // and the layer mask are read at each check, so changing those takes effect at once.
    switch (_triggerType) {
        case TriggerType::Interface:
        case TriggerType::Component:
            _componentType = Registry::Find(_stringValue);
            _check = &SimpleTrigger::ComponentCheck;
            break;
        case TriggerType::Layer:
            _check = &SimpleTrigger::LayerCheck;
            break;
        case TriggerType::Tag:
            _check = &SimpleTrigger::TagCheck;
            break;
        case TriggerType::GenericInterface:
        case TriggerType::GenericComponent:
            _componentType = _genericTypeInfo.GetGenericType();
            _check = &SimpleTrigger::ComponentCheck;
            break;
    }
    const bool byKind = _check == &SimpleTrigger::ComponentCheck;
    // An unknown kind is logged but not fatal. _componentType stays null and ComponentCheck() then
    // refuses every collider.
    if (byKind && !_componentType) {
        const std::string name =
            _triggerType == TriggerType::Interface || _triggerType == TriggerType::Component
                ? _stringValue
                : _genericTypeInfo.ToString();
        VeltoLogger::Error("SimpleTrigger: no kind named \"" + name + "\"; nothing will pass", this);
    }
}

bool SimpleTrigger::TriggerCheck(const Collider& collider) const {
    // Before Awake() the pointer is ComponentCheck by default and _componentType is null, so
    // nothing passes.
    return (this->*_check)(collider);
}

bool SimpleTrigger::ComponentCheck(const Collider& collider) const {
    // The null test must come first, since the kind is dereferenced for the lookup.
    return _componentType && collider.GetGameObject().GetComponent(*_componentType) != nullptr;
}

bool SimpleTrigger::LayerCheck(const Collider& collider) const {
    return LayerMaskExtensions::Includes(_triggerLayerMask, collider.GetGameObject().Layer());
}

bool SimpleTrigger::TagCheck(const Collider& collider) const {
    return collider.GetGameObject().CompareTag(_stringValue);
}

void SimpleTrigger::OnTriggerEnter(Collider& other) {
    if (TriggerCheck(other)) Entered(other.gameObject());
}

void SimpleTrigger::OnTriggerExit(Collider& other) {
    // The rule is asked again on exit, not remembered from the entry. An object whose tag, layer
    // or components changed while inside is judged by what it has now.
    if (TriggerCheck(other)) Exited(other.gameObject());
}

void SimpleTrigger::Entered(GameObject* object) {
    // The flag silences only the wired listeners; code subscribers are told either way.
    if (_useWiredEvents) OnWiredEnter.Invoke(object);
    OnEnter.Raise(object);
}

void SimpleTrigger::Exited(GameObject* object) {
    if (_useWiredEvents) OnWiredExit.Invoke(object);
    OnExit.Raise(object);
}

SEASIDE_REGISTER_INTERFACE(ITrigger)
SEASIDE_REGISTER(SimpleTrigger) {
    t.Implements<ITrigger>()
        .Field("_triggerType", &SimpleTrigger::_triggerType)
        .Field("_triggerLayerMask", &SimpleTrigger::_triggerLayerMask)
        .Field("_stringValue", &SimpleTrigger::_stringValue)
        .Field("_genericTypeInfo", &SimpleTrigger::_genericTypeInfo)
        .Field("_useWiredEvents", &SimpleTrigger::_useWiredEvents)
        .Field("OnWiredEnter", &SimpleTrigger::OnWiredEnter)
        .Field("OnWiredExit", &SimpleTrigger::OnWiredExit);
}

}  // namespace seaside
