#pragma once
// StationReceiver: the input side of a processing station. Carriers standing at it (StaffEntered /
// StaffExited, wired to the volume in front of it) hand in products the station accepts, one per
// _receiveInterval and while the input stack holds fewer than the station's RegularCapacity.
// The carrier chosen holds something, may hand in for the station's output kind and has the
// highest priority (ties: the one that entered first); it gives the topmost object of the first
// accepted kind it holds, in the station's order of preference. The timer restarts when an object
// lands on the input stack, so a carrier unloads in a quick burst until the first one lands.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "game/fishing/fish_stacks.h"
#include "game/stations/staff_list.h"

namespace seaside {

class ProcessingStation;

class StationReceiver : public Component {
    SEASIDE_TYPE(StationReceiver, Component)

public:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void StaffEntered(GameObject* staff) { _enteredStaffs.Enter(staff); }
    void StaffExited(GameObject* staff) { _enteredStaffs.Exit(staff); }

    // Removes and returns the input stack's top object; nullptr when it is empty.
    FishObject* GetProduct();

    virtual ProcessingStation* Station() const = 0;
    FishStack_Multi* Stack() const { return _stack.Get(); }
    Transform* AssistantPoint() const { return _assistantPoint.Get(); }
    const StaffList& EnteredStaffs() const { return _enteredStaffs; }

    void SetStack(FishStack_Multi* stack) { _stack = stack; }
    void SetReceiveInterval(float seconds) { _receiveInterval = seconds; }

private:
    void TakeProduct(const ProcessingStation& station);
    void ResetTimer(FishObject*) { _timer = 0.0f; }

    Ref<FishStack_Multi> _stack;
    Ref<Transform> _assistantPoint;
    float _receiveInterval = 0.2f;
    StaffList _enteredStaffs;
    float _timer = 0.0f;
    Ref<FishStack_Multi> _subscribedStack;
};

// StationReceiverOf<S>: the input of one kind of station S. The concrete input type of each station kind
// derives from it and registers the station under its authored field name (DescribeStation).
template <class S>
class StationReceiverOf : public StationReceiver {
public:
    ProcessingStation* Station() const override { return _station.Get(); }
    void SetStation(S* station) { _station = station; }

    template <class T>
    static void DescribeStation(TypeBuilder<T>& t, const char* field) {
        t.Field(field, &StationReceiverOf::_station);
    }

private:
    Ref<S> _station;
};

}  // namespace seaside
