#pragma once
// BaseEventListener: the base of components that subscribe to code events at a moment chosen per
// object. In CreateDestroy mode the listener also unsubscribes when it is destroyed, as the name of
// the mode promises, so a source that outlives it never calls into a destroyed listener.
#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace seaside {

class BaseEventListener : public Component {
    SEASIDE_TYPE(BaseEventListener, Component)

public:
    enum class EventSubscribeMethod { CreateDestroy = 0, FirstFrameDestroy = 1, EnableDisable = 2 };

    EventSubscribeMethod SubscribeMethod() const { return _subscribeMethod; }
    void SetSubscribeMethod(EventSubscribeMethod method) { _subscribeMethod = method; }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    virtual void SubscribeToEvents() = 0;
    virtual void UnsubscribeToEvents() = 0;

    EventSubscribeMethod _subscribeMethod = EventSubscribeMethod::EnableDisable;
};

template <>
struct EnumNames<BaseEventListener::EventSubscribeMethod> {
    static constexpr bool defined = true;
    using E = BaseEventListener::EventSubscribeMethod;
    static constexpr std::pair<E, const char*> values[] = {
        {E::CreateDestroy, "CreateDestroy"}, {E::FirstFrameDestroy, "FirstFrameDestroy"}, {E::EnableDisable, "EnableDisable"}};
};

}  // namespace seaside
