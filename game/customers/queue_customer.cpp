/*
 * Opens and closes the queue by the number of staff at the desk, setting the pause again at each
 * entry and exit.
 */
#include "game/customers/queue_customer.h"

#include "engine/core/registry.h"

namespace seaside {

void Queue_Customer::Awake() {
    ActorQueueNavmeshBase<Actor_Customer>::Awake();
    SetIsPaused(true);
}

void Queue_Customer::StaffEntered(GameObject* object) {
    _enteredStaffs.Enter(object);
    // With two staff inside, one leaving gives a count of 1 and service goes on; the second
    // leaving gives 0 and pauses it.
    SetIsPaused(_enteredStaffs.Count() <= 0);
}

void Queue_Customer::StaffExited(GameObject* object) {
    _enteredStaffs.Exit(object);
    SetIsPaused(_enteredStaffs.Count() <= 0);
}

bool Queue_Customer::IsPaused() const {
    // A carrier destroyed in the zone may never reach StaffExited, so the list is asked as well as
    // the stored pause.
    return ActorQueueNavmeshBase<Actor_Customer>::IsPaused() || _enteredStaffs.Empty();
}

void Queue_Customer::OnBeforeCurrentActorActs() {
    if (Actor_Customer* actor = CurrentActor()) actor->SetMoneyStack(_moneyStack.Get());
}

SEASIDE_REGISTER(Queue_Customer) {
    t.Field("_moneyStack", &Queue_Customer::_moneyStack)
        .Method("StaffEntered", &Queue_Customer::StaffEntered)
        .Method("StaffExited", &Queue_Customer::StaffExited);
}

}  // namespace seaside
