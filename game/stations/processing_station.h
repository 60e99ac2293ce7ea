#pragma once
// ProcessingStation: a station that turns one product into another (the cooking place, the canned
// fish maker). Its receiver takes accepted products from carriers onto the input stack; the
// station converts them one at a time and its giver hands the results to carriers. A conversion
// does not create an object: the same FishObject moves from the input stack to _tradePoint, is
// processed for _duration seconds, changes its kind with SetType and goes to the output stack.
//
// Processing starts once _delay seconds have passed since the last arrival on the input stack and
// while the output stack holds fewer than _tradedCapacity objects; the delay timer restarts only on
// arrivals, so once it has passed, conversions follow one another while input remains.
// A station disabled mid-conversion stops it: the product goes back onto the input stack and the
// station is idle, so it converts again once it is enabled.
//
// While active, the station marks its output kind unlocked every frame (never clears it), so
// customers order the kind from the station's first active frame on.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "game/carry/object_travel_animation_settings.h"
#include "game/fishing/fish_object.h"
#include "game/fishing/fish_stacks.h"
#include "game/fishing/fish_type.h"

namespace seaside {

class StationReceiver;
class StationGiver;

class ProcessingStation : public Component {
    SEASIDE_TYPE(ProcessingStation, Component)

public:
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The kind this station makes (each station names its own field for it).
    virtual FishType* OutputType() const = 0;
    const std::vector<Ref<FishType>>& ReceiveTypes() const { return _receiveType; }
    StationReceiver* Receiver() const { return _receiver.Get(); }
    StationGiver* Giver() const { return _giver.Get(); }
    Transform* TradePoint() const { return _tradePoint.Get(); }
    Transform* AssistantPointGiver() const { return _assistantPointGiver.Get(); }
    Transform* AssistantPointReceiver() const { return _assistantPointReceiver.Get(); }
    int RegularCapacity() const { return _regularCapacity; }
    int TradedCapacity() const { return _tradedCapacity; }
    bool IsTrading() const { return _trading; }

    void SetSides(StationReceiver* receiver, StationGiver* giver);
    void SetReceiveTypes(std::vector<Ref<FishType>> types) { _receiveType = std::move(types); }
    void SetTradePoint(Transform* point) { _tradePoint = point; }
    void SetTimings(float delay, float duration) {
        _delay = delay;
        _duration = duration;
    }
    void SetCapacities(int regular, int traded) {
        _regularCapacity = regular;
        _tradedCapacity = traded;
    }
    ObjectTravelAnimationSettings& Settings() { return _settings; }

protected:
    // Presentation of one conversion, in this order: the product starts moving to the trade point,
    // it has arrived there, processing is over (before its kind changes), and a conversion cut off.
    virtual void ProductMoving(FishObject&) {}
    virtual void ProductArrived(FishObject&) {}
    virtual void ProcessingDone(FishObject&) {}
    virtual void ConversionStopped() {}

private:
    Routine Convert();
    void ResetDelay(FishObject*);
    void StopConversion();
    void Unsubscribe();

    ObjectTravelAnimationSettings _settings;
    std::vector<Ref<FishType>> _receiveType;
    Ref<StationReceiver> _receiver;
    Ref<StationGiver> _giver;
    Ref<Transform> _tradePoint;
    Ref<Transform> _assistantPointGiver;
    Ref<Transform> _assistantPointReceiver;
    int _regularCapacity = 10;
    int _tradedCapacity = 10;
    float _duration = 1.0f;
    float _delay = 0.5f;

    bool _trading = false;
    float _delayTimer = 0.0f;
    RoutineHandle _conversion;
    Ref<FishObject> _product;  // the product being converted
    Ref<FishStack_Multi> _subscribedStack;  // the input stack whose arrivals reset the delay
};

}  // namespace seaside
