#pragma once
// ValuedPooledObjectCollector<T>: an absorber that counts. It draws valued objects from the
// sources standing at it (a few per second each, in denominations rising along
// _desiredValueByTime) until the landed value reaches the need. Value in flight is pending; a
// source is not asked again once landed plus pending value covers the need.
//
// Per source: the first object after _collectDelayPerSource + _collectIntervalPerSource, then one
// every _collectIntervalPerSource. A source that cannot give is asked again next frame without its
// clock advancing.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/time/time.h"
#include "game/carry/animated_pooled_object_absorber.h"
#include "game/carry/i_value_collector.h"
#include "game/framework/value_reference.h"

namespace seaside {

struct CollectData {
    float RemainingTime = 0.0f;  // seconds until the next object may be taken
    float TotalTime = 0.0f;      // the source's collection clock: one interval per object taken
};

template <class T>
class ValuedPooledObjectCollector : public AnimatedPooledObjectAbsorber<T>, public IValueCollector {
    SEASIDE_CARRY_TYPE(ValuedPooledObjectCollector, AnimatedPooledObjectAbsorber<T>)

public:
    void Awake() override {
        AnimatedPooledObjectAbsorber<T>::Awake();
        OnCollectCompleted.Subscribe(this, &ValuedPooledObjectCollector::ClearSourcesAndEndCollecting);
        this->OnObjectReceiveBegin.Subscribe(this, &ValuedPooledObjectCollector::HandleReceiveBegin);
        this->OnObjectReceiveComplete.Subscribe(this, &ValuedPooledObjectCollector::HandleReceiveComplete);
    }

    void Update() override { CollectFromSources(Time::DeltaTime()); }

    void BeginCollecting(IValuedObjectSource<T>* source) {
        if (!source || IsCollectedIncludingPending() || FindSource(source) >= 0) return;
        _remainingCollectTimes.push_back({Ref<IValuedObjectSource<T>>(source),
                                          {_collectIntervalPerSource + _collectDelayPerSource, 0.0f}});
        if (_remainingCollectTimes.size() == 1) OnCollectStarted.Raise();
    }
    void EndCollecting(IValuedObjectSource<T>* source) {
        const int index = FindSource(source);
        if (index >= 0) _remainingCollectTimes.erase(_remainingCollectTimes.begin() + index);
        if (_remainingCollectTimes.empty()) ClearSourcesAndEndCollecting();
    }
    void ClearSourcesAndEndCollecting() {
        _remainingCollectTimes.clear();
        OnCollectEnded.Raise();
    }
    bool IsCollecting() const { return !_remainingCollectTimes.empty(); }

    void Initialize(int value, bool hasInvokedCollectCompletedEvent) override {
        _currentValue = value;
        if (IsCollected() && !hasInvokedCollectCompletedEvent) OnCollectCompleted.Raise();
    }

    int NeededValue() const override { return _neededValue.Value(); }
    int CurrentValue() const override { return _currentValue; }
    int PendingValue() const override { return _pendingValue; }

    // Landed value; never changes again once the need is met, and is capped at the need.
    virtual void SetCurrentValue(int value) {
        if (value == _currentValue || _currentValue >= NeededValue()) return;
        const int old = _currentValue;
        _currentValue = std::min(value, NeededValue());
        OnCollectAmountChanged.Raise(_currentValue);
        OnValueReceived.Raise(_currentValue - old);
        if (_currentValue == NeededValue()) OnCollectCompleted.Raise();
    }

    void SetNeededValue(int value) { _neededValue.SetValue(value); }
    void SetDesiredValueByTime(AnimationCurve curve) { _desiredValueByTime = std::move(curve); }
    void SetCollectTiming(float interval, float delay) {
        _collectIntervalPerSource = interval;
        _collectDelayPerSource = delay;
    }

protected:
    struct SourceEntry {
        Ref<IValuedObjectSource<T>> source;
        CollectData data;
    };

    void CollectFromSources(float deltaTime) {
        if (_remainingCollectTimes.empty()) return;
        // A snapshot: listeners may add or remove sources while objects are taken.
        _snapshot.assign(_remainingCollectTimes.begin(), _remainingCollectTimes.end());
        for (SourceEntry& entry : _snapshot) {
            if (IsCollectedIncludingPending()) break;
            IValuedObjectSource<T>* source = entry.source.Get();
            const int index = FindSource(source);
            if (!source || index < 0) continue;  // left during this frame, or destroyed
            CollectData data = _remainingCollectTimes[static_cast<std::size_t>(index)].data;
            data.RemainingTime -= deltaTime;
            if (data.RemainingTime <= 0.0f) TakeFrom(*source, data);
            const int now = FindSource(source);  // the take may have changed the list
            if (now >= 0) _remainingCollectTimes[static_cast<std::size_t>(now)].data = data;
        }
    }

    void TakeFrom(IValuedObjectSource<T>& source, CollectData& data) {
        const int desired = static_cast<int>(std::nearbyint(_desiredValueByTime.Evaluate(data.TotalTime)));
        const int request = std::min(desired, RemainingValueIncludingPending());
        const bool canGive = _collectIfDesiredValueNotAvailable ? source.HasObject() : source.HasObject(request);
        T* obj = canGive && request > 0 ? source.GetObject(request) : nullptr;
        if (!obj) {
            data.RemainingTime = 0.0f;
            return;
        }
        this->ReceiveObject(obj);
        data.RemainingTime = _collectIntervalPerSource;
        data.TotalTime += _collectIntervalPerSource;
    }

    int FindSource(const IValuedObjectSource<T>* source) const {
        for (std::size_t i = 0; i < _remainingCollectTimes.size(); ++i)
            if (_remainingCollectTimes[i].source.Get() == source && source) return static_cast<int>(i);
        return -1;
    }

    void HandleReceiveBegin(T* obj) { _pendingValue += obj->Value(); }
    void HandleReceiveComplete(T* obj) {
        CarryPresentation::PlayHaptic(CarryHaptic::SoftImpact);
        _pendingValue -= obj->Value();
        SetCurrentValue(_currentValue + obj->Value());
    }

    float _collectIntervalPerSource = 0.1f;
    float _collectDelayPerSource = 1.0f;
    ValueReference<int> _neededValue;
    AnimationCurve _desiredValueByTime = AnimationCurve::Linear(0, 10, 5, 200);
    bool _collectIfDesiredValueNotAvailable = true;
    int _currentValue = 0;
    int _pendingValue = 0;
    std::vector<SourceEntry> _remainingCollectTimes;

private:
    std::vector<SourceEntry> _snapshot;  // reused every frame
};

SEASIDE_CARRY_DESCRIBER(ValuedPooledObjectCollector)
template <class T>
void TypeDescriber<ValuedPooledObjectCollector<T>>::Describe(TypeBuilder<ValuedPooledObjectCollector<T>>& t) {
    using C = ValuedPooledObjectCollector<T>;
    t.Field("_collectIntervalPerSource", &C::_collectIntervalPerSource, FieldRange{0, 3600})
        .Field("_collectDelayPerSource", &C::_collectDelayPerSource, FieldRange{0, 3600})
        .Field("_neededValue", &C::_neededValue)
        .Field("_desiredValueByTime", &C::_desiredValueByTime)
        .Field("_collectIfDesiredValueNotAvailable", &C::_collectIfDesiredValueNotAvailable);
}

}  // namespace seaside
