#pragma once
// StationGiver: the output side of a processing station. Carriers standing at it (StaffEntered /
// StaffExited, wired to the volume in front of it) receive the finished products, one per
// _giveInterval: the carrier that is not full, may pick the station's output kind and has the
// highest priority (ties: the one that entered first). The timer restarts after each product
// handed out; while nobody can take one, it keeps running.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "game/fishing/fish_stacks.h"
#include "game/stations/staff_list.h"

namespace seaside {

class ProcessingStation;

class StationGiver : public Component {
    SEASIDE_TYPE(StationGiver, Component)

public:
    void Update() override;

    void StaffEntered(GameObject* staff) { _enteredStaffs.Enter(staff); }
    void StaffExited(GameObject* staff) { _enteredStaffs.Exit(staff); }

    // The output stack receives a finished product (animated).
    void ReceiveProduct(FishObject* product);

    virtual ProcessingStation* Station() const = 0;
    FishStack_Multi* Stack() const { return _stack.Get(); }
    Transform* AssistantPoint() const { return _assistantPoint.Get(); }
    const StaffList& EnteredStaffs() const { return _enteredStaffs; }

    void SetStack(FishStack_Multi* stack) { _stack = stack; }
    void SetGiveInterval(float seconds) { _giveInterval = seconds; }

private:
    void GiveProduct(const ProcessingStation& station);

    Ref<FishStack_Multi> _stack;
    Ref<Transform> _assistantPoint;
    float _giveInterval = 0.2f;
    StaffList _enteredStaffs;
    float _timer = 0.0f;
};

// StationGiverOf<S>: the output of one kind of station S. The concrete output type of each station kind
// derives from it and registers the station under its authored field name (DescribeStation).
template <class S>
class StationGiverOf : public StationGiver {
public:
    ProcessingStation* Station() const override { return _station.Get(); }
    void SetStation(S* station) { _station = station; }

    template <class T>
    static void DescribeStation(TypeBuilder<T>& t, const char* field) {
        t.Field(field, &StationGiverOf::_station);
    }

private:
    Ref<S> _station;
};

}  // namespace seaside
