/*
 * Turns a trigger entry or a button press into a target's Completed event. Activate and Deactivate
 * set the flag and then call the virtual hooks, where the derived targets subscribe and
 * unsubscribe. Each derived target remembers the source it subscribed to, which both prevents a
 * second subscription and tells StopListening where to remove it.
 */
#include "game/guidance/tutorial/tutorial_targets.h"

#include "engine/core/registry.h"
#include "game/framework/velto_logger.h"

namespace seaside {

// Falls back to this object's own transform, so it also works before Awake has filled _target.
Vector3 TutorialTargetBase::Position() const {
    const Transform* target = _target.Get();
    return target ? target->Position() : GetTransform().Position();
}

void TutorialTargetBase::Awake() {
    if (!_target) _target = Ref<Transform>(&GetTransform());
}

void TutorialTargetBase::Activate() {
    // Set before the hook runs, so listeners of Activated already see IsActive() as true.
    _isActive = true;
    OnActivate();
}

void TutorialTargetBase::Deactivate() {
    _isActive = false;
    OnDeactivate();
}

void TutorialTargetEnterTrigger::OnActivate() {
    // Activated is raised before the subscription below, and again on a repeated activation.
    TutorialTargetWorldspace::OnActivate();
    if (_subscribed) return;  // activated twice: one subscription
    SimpleTrigger* trigger = _trigger.Get();
    // _subscribed stays empty here, so a later activation looks for the trigger again.
    if (!trigger) {
        VeltoLogger::Error("Tutorial target [" + GetGameObject().Name() + "] has no trigger", this);
        return;
    }
    trigger->OnEnter.Subscribe(this, &TutorialTargetEnterTrigger::HandleEnter);
    // Kept apart from _trigger: if SetTrigger replaces that while active, the old trigger can
    // still be unsubscribed.
    _subscribed = trigger;
}

void TutorialTargetEnterTrigger::OnDeactivate() {
    // Stops first, so an entry caused by a Deactivated listener no longer completes the target.
    StopListening();
    TutorialTargetWorldspace::OnDeactivate();
}

void TutorialTargetEnterTrigger::StopListening() {
    if (SimpleTrigger* trigger = _subscribed.Get()) trigger->OnEnter.Unsubscribe(this, &TutorialTargetEnterTrigger::HandleEnter);
    _subscribed.Reset();
}

void TutorialTargetButtonClick::OnActivate() {
    TutorialTargetUIElement::OnActivate();
    if (_subscribed) return;
    Button* button = _button.Get();
    if (!button) {
        VeltoLogger::Error("Tutorial target [" + GetGameObject().Name() + "] has no button", this);
        return;
    }
    button->OnClick.AddListener(this, &TutorialTargetButtonClick::HandleClick);
    // Remembers the button actually subscribed to, as SetButton may change _button in the
    // meantime.
    _subscribed = button;
}

void TutorialTargetButtonClick::OnDeactivate() {
    StopListening();
    TutorialTargetUIElement::OnDeactivate();
}

// Also called from OnDestroy, possibly after a deactivation; the emptied reference makes the
// second call harmless.
void TutorialTargetButtonClick::StopListening() {
    if (Button* button = _subscribed.Get()) button->OnClick.RemoveListener(this, &TutorialTargetButtonClick::HandleClick);
    _subscribed.Reset();
}

SEASIDE_REGISTER(TutorialTargetBase) {
    t.Field("_target", &TutorialTargetBase::_target)
        .Field("Completed", &TutorialTargetBase::Completed)
        .Field("Activated", &TutorialTargetBase::Activated)
        .Field("Deactivated", &TutorialTargetBase::Deactivated)
        .Method("Activate", &TutorialTargetBase::Activate)
        .Method("Deactivate", &TutorialTargetBase::Deactivate)
        .Method("Complete", &TutorialTargetBase::Complete);
}

SEASIDE_REGISTER(TutorialTargetWorldspace) {
    t.Field("CloseDistance", &TutorialTargetWorldspace::CloseDistance, FieldRange{0, 100000})
        .Field("CloseDistanceOffset", &TutorialTargetWorldspace::CloseDistanceOffset);
}

SEASIDE_REGISTER(TutorialTargetEnterTrigger) { t.Field("_trigger", &TutorialTargetEnterTrigger::_trigger); }

SEASIDE_REGISTER(TutorialTargetUIElement) {
    t.Field("PointerPositionOffset", &TutorialTargetUIElement::PointerPositionOffset);
}

SEASIDE_REGISTER(TutorialTargetButtonClick) { t.Field("_button", &TutorialTargetButtonClick::_button); }

}  // namespace seaside
