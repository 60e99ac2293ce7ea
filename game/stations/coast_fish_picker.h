#pragma once
// CoastFishPicker: the coast, where the boat unloads its catch onto _stack. Carriers standing in
// the pick-up area (StaffEntered / StaffExited, wired to its trigger volume) receive one fish per
// _giveInterval, the top one of the stack: the carrier with space that takes its kind
// (Staff::TakesRawFish) and the highest priority, on equal priority the one that entered first. The interval timer runs whether or not anybody is there, so a carrier arriving
// after a pause is served at once; it restarts after every hand-out attempt.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "game/fishing/fish_stacks.h"
#include "game/stations/staff_list.h"

namespace seaside {

class CoastFishPicker : public Component {
    SEASIDE_TYPE(CoastFishPicker, Component)

public:
    void Update() override;

    void StaffEntered(GameObject* staff) { _enteredStaffs.Enter(staff); }
    void StaffExited(GameObject* staff) { _enteredStaffs.Exit(staff); }

    FishStack_Multi* Stack() const { return _stack.Get(); }
    // The fish handed out next (the top of the stack), nullptr when it is empty.
    const FishObject* NextFish() const;
    Transform* AssistantPoint() const { return _assistantPoint.Get(); }
    const StaffList& EnteredStaffs() const { return _enteredStaffs; }

    void SetStack(FishStack_Multi* stack) { _stack = stack; }
    void SetGiveInterval(float seconds) { _giveInterval = seconds; }

private:
    void GiveFish();

    Ref<FishStack_Multi> _stack;
    Ref<Transform> _assistantPoint;
    float _giveInterval = 0.2f;
    StaffList _enteredStaffs;
    float _timer = 0.0f;
};

}  // namespace seaside
