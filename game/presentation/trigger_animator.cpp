#include "game/presentation/trigger_animator.h"

#include "engine/core/registry.h"

namespace seaside {

// The name is hashed once here, so a name set after Awake() does not change the parameter that is
// driven.
void TriggerAnimator::Awake() { _triggerParameterHash = Animator::StringToHash(_triggerParameterName); }

void TriggerAnimator::OnEnable() {
    if (SimpleTrigger* trigger = _trigger.Get()) {
        trigger->OnEnter.Subscribe(this, &TriggerAnimator::Entered);
        trigger->OnExit.Subscribe(this, &TriggerAnimator::Exited);
    }
}

// Switching off ends the hold as a leave does: unsubscribed, the animator would never hear the exit
// and would keep its parameter (a door held open) for good.
void TriggerAnimator::OnDisable() {
    if (SimpleTrigger* trigger = _trigger.Get()) {
        trigger->OnEnter.Unsubscribe(this, &TriggerAnimator::Entered);
        trigger->OnExit.Unsubscribe(this, &TriggerAnimator::Exited);
    }
    Exited(nullptr);
}

void TriggerAnimator::Entered(GameObject*) {
    if (Animator* animator = _animator.Get()) animator->SetBool(_triggerParameterHash, true);
}

void TriggerAnimator::Exited(GameObject*) {
    if (Animator* animator = _animator.Get()) animator->SetBool(_triggerParameterHash, false);
}

SEASIDE_REGISTER(TriggerAnimator) {
    t.Field("_animator", &TriggerAnimator::_animator)
        .Field("_trigger", &TriggerAnimator::_trigger)
        .Field("_triggerParameterName", &TriggerAnimator::_triggerParameterName);
}

}  // namespace seaside
