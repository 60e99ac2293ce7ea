#pragma once
// Queue_Customer: the cash desk's queue. It serves only while at least one carrier (the player or
// an assistant) stands in the desk's zone, whose trigger volume is wired to StaffEntered and
// StaffExited; so it starts paused. Before each payment it hands the current customer the desk's
// money stack. A carrier destroyed while listed counts as gone.
#include "engine/core/game_object.h"
#include "game/carry/money_stacks.h"
#include "game/customers/actor_customer.h"
#include "game/customers/actor_queue_navmesh_base.h"
#include "game/stations/staff_list.h"

namespace seaside {

class Queue_Customer : public ActorQueueNavmeshBase<Actor_Customer> {
    SEASIDE_TYPE(Queue_Customer, ActorQueueNavmeshBase<Actor_Customer>)

public:
    void Awake() override;

    void StaffEntered(GameObject* object);
    void StaffExited(GameObject* object);
    // Paused as set, and always while no live carrier stands at the desk.
    bool IsPaused() const override;

    MoneyStack* GetMoneyStack() const { return _moneyStack.Get(); }
    void SetMoneyStack(MoneyStack* stack) { _moneyStack = stack; }
    const StaffList& EnteredStaffs() const { return _enteredStaffs; }

protected:
    void OnBeforeCurrentActorActs() override;

private:
    Ref<MoneyStack> _moneyStack;
    StaffList _enteredStaffs;
};

}  // namespace seaside
