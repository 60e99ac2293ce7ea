#pragma once
// ResourceCollectorBase<T>: the spot's side of an unlock spot, a valued collector driven by its
// trigger volume: whoever enters carrying a valued source of T pays in while standing there.
// When the need is met it raises CollectCompleteEvent and (by default) hides the spot; a spot
// restored as paid in an earlier run raises LoadedCollectedEvent instead.
#include "engine/core/game_object.h"
#include "engine/core/wired_event.h"
#include "game/carry/valued_pooled_object_collector.h"
#include "game/presentation/simple_trigger.h"

namespace seaside {

template <class T>
class ResourceCollectorBase : public ValuedPooledObjectCollector<T> {
    SEASIDE_CARRY_TYPE(ResourceCollectorBase, ValuedPooledObjectCollector<T>)

public:
    WiredEvent<> CollectCompleteEvent;
    WiredEvent<> LoadedCollectedEvent;

    void OnEnable() override {
        if (SimpleTrigger* trigger = _trigger.Get()) {
            trigger->OnEnter.Subscribe(this, &ResourceCollectorBase::HandleEnter);
            trigger->OnExit.Subscribe(this, &ResourceCollectorBase::HandleExit);
        }
    }
    void OnDisable() override {
        if (SimpleTrigger* trigger = _trigger.Get()) {
            trigger->OnEnter.Unsubscribe(this, &ResourceCollectorBase::HandleEnter);
            trigger->OnExit.Unsubscribe(this, &ResourceCollectorBase::HandleExit);
        }
    }
    void Start() override {
        ValuedPooledObjectCollector<T>::Start();
        Initialize();
    }

    // Once per spot: completion handling is wired.
    virtual void Initialize() {
        if (_initialized) return;
        _initialized = true;
        this->OnCollectCompleted.Subscribe(this, &ResourceCollectorBase::HandleCollectComplete);
    }

    void Initialize(int value, bool hasInvokedCollectCompletedEvent) override {
        Initialize();
        ValuedPooledObjectCollector<T>::Initialize(value, hasInvokedCollectCompletedEvent);
        if (this->IsCollected() && hasInvokedCollectCompletedEvent) {
            LoadedCollectedEvent.Invoke();
            if (_deactivateSelfIfCollected) this->GetGameObject().SetActive(false);
        }
    }

    void SetTrigger(SimpleTrigger* trigger) { _trigger = trigger; }

protected:
    virtual void HandleCollectComplete() {
        CollectCompleteEvent.Invoke();
        if (_deactivateSelfIfCollected) this->GetGameObject().SetActive(false);
    }

    void HandleEnter(GameObject* object) {
        if (auto* source = object ? object->GetComponent<IValuedObjectSource<T>>() : nullptr) this->BeginCollecting(source);
    }
    void HandleExit(GameObject* object) {
        if (auto* source = object ? object->GetComponent<IValuedObjectSource<T>>() : nullptr) this->EndCollecting(source);
    }

    Ref<SimpleTrigger> _trigger;
    bool _deactivateSelfIfCollected = true;
    bool _initialized = false;
};

SEASIDE_CARRY_DESCRIBER(ResourceCollectorBase)
template <class T>
void TypeDescriber<ResourceCollectorBase<T>>::Describe(TypeBuilder<ResourceCollectorBase<T>>& t) {
    t.Field("_trigger", &ResourceCollectorBase<T>::_trigger)
        .Field("_deactivateSelfIfCollected", &ResourceCollectorBase<T>::_deactivateSelfIfCollected)
        .Field("CollectCompleteEvent", &ResourceCollectorBase<T>::CollectCompleteEvent)
        .Field("LoadedCollectedEvent", &ResourceCollectorBase<T>::LoadedCollectedEvent);
}

}  // namespace seaside
