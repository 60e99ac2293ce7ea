#pragma once
// IValueCollector: what displays, save handlers and unlockers see of a collector that counts the
// value of the objects landing in it up to a needed value. Events are raised after the state they
// report has changed; completion listeners run in the order they subscribed.
#include "engine/core/event.h"

namespace seaside {

class IValueCollector {
public:
    virtual ~IValueCollector() = default;

    Event<> OnCollectStarted;             // the first source started paying in
    Event<> OnCollectEnded;               // the last source left, or the need was met
    Event<int> OnValueReceived;           // landed value added (delta, capped at the need)
    Event<int> OnCollectAmountChanged;    // the new landed value
    Event<> OnCollectCompleted;           // the landed value reached the need

    // Restores a saved state: the landed value, and whether its completion was handled already.
    virtual void Initialize(int value, bool hasInvokedCollectCompletedEvent) = 0;

    virtual int NeededValue() const = 0;
    virtual int CurrentValue() const = 0;
    virtual int PendingValue() const = 0;  // value of objects still flying in
    int RemainingValue() const { return NeededValue() - CurrentValue(); }
    int CurrentValueIncludingPending() const { return CurrentValue() + PendingValue(); }
    int RemainingValueIncludingPending() const { return NeededValue() - CurrentValueIncludingPending(); }
    bool IsCollected() const { return CurrentValue() >= NeededValue(); }
    bool IsCollectedIncludingPending() const { return CurrentValueIncludingPending() >= NeededValue(); }
};

}  // namespace seaside
