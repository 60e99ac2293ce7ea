#pragma once
// SimpleTrigger: turns the trigger notifications of its object's collider volume into filtered
// events carrying the scene object of the collider that entered or left. One authored rule decides
// which colliders count: their object's layer (in _triggerLayerMask), their tag (_stringValue), or
// a component of a kind they carry (named by _stringValue, or built from _genericTypeInfo for the
// generic kinds). Wired listeners run before code subscribers. No de-duplication: an object with two
// qualifying colliders enters twice.
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/wired_event.h"
#include "game/presentation/generic_type_info.h"
#include "game/presentation/i_trigger.h"

namespace seaside {

class SimpleTrigger : public Component, public ITrigger {
    SEASIDE_TYPE(SimpleTrigger, Component)

public:
    enum class TriggerType : std::int32_t {
        GenericInterface = 0,
        GenericComponent = 1,
        Interface = 2,
        Component = 3,
        Layer = 4,
        Tag = 5
    };

    Event<GameObject*> OnEnter;
    Event<GameObject*> OnExit;
    WiredEvent<GameObject*> OnWiredEnter;
    WiredEvent<GameObject*> OnWiredExit;

    Event<GameObject*>& EnterEvent() override { return OnEnter; }
    Event<GameObject*>& ExitEvent() override { return OnExit; }
    const TypeInfo* ComponentType() const { return _componentType; }
    bool TriggerCheck(const Collider& collider) const;

    void SetTriggerType(TriggerType type) { _triggerType = type; }
    void SetTriggerLayerMask(std::int32_t mask) { _triggerLayerMask = mask; }
    void SetStringValue(std::string value) { _stringValue = std::move(value); }
    void SetGenericTypeInfo(GenericTypeInfo info) { _genericTypeInfo = std::move(info); }
    void SetUseWiredEvents(bool use) { _useWiredEvents = use; }

    void Awake() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    virtual void Entered(GameObject* object);
    virtual void Exited(GameObject* object);

private:
    bool ComponentCheck(const Collider& collider) const;
    bool LayerCheck(const Collider& collider) const;
    bool TagCheck(const Collider& collider) const;

    TriggerType _triggerType = TriggerType::GenericInterface;
    std::int32_t _triggerLayerMask = 1;
    std::string _stringValue;
    GenericTypeInfo _genericTypeInfo;
    bool _useWiredEvents = true;
    const TypeInfo* _componentType = nullptr;
    bool (SimpleTrigger::*_check)(const Collider&) const = &SimpleTrigger::ComponentCheck;
};

template <>
struct EnumNames<SimpleTrigger::TriggerType> {
    static constexpr bool defined = true;
    using E = SimpleTrigger::TriggerType;
    static constexpr std::pair<E, const char*> values[] = {{E::GenericInterface, "GenericInterface"},
                                                           {E::GenericComponent, "GenericComponent"},
                                                           {E::Interface, "Interface"},
                                                           {E::Component, "Component"},
                                                           {E::Layer, "Layer"},
                                                           {E::Tag, "Tag"}};
};

}  // namespace seaside
