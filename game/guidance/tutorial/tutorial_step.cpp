/*
 * Walks the player through the step's targets by index, handing each one to the TutorialManager to
 * be pointed at and waiting for its Completed event. Control loops between ShowCurrentTarget,
 * which subscribes, and HandleTargetCompleted, which unsubscribes and advances. Begin must run
 * first, since it resets the index.
 */
#include "game/guidance/tutorial/tutorial_step.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "game/framework/velto_logger.h"
#include "game/guidance/tutorial/tutorial_manager.h"

namespace seaside {

void TutorialStep::Begin() {
    StopListening();
    _targetIndex = 0;
    ShowCurrentTarget();
    // Invoked after the first target is set up, and also when the list is empty, where only an
    // error is logged and OnComplete does not follow.
    OnBegin.Invoke();
}

void TutorialStep::ShowCurrentTarget() {
    StopListening();
    if (_targetIndex < 0 || _targetIndex >= static_cast<int>(_targets.size())) {
        VeltoLogger::Error("Tutorial step [" + GetGameObject().Name() + "] has no target at index " +
                               std::to_string(_targetIndex),
                           this);
        return;
    }
    TutorialTargetBase* target = _targets[static_cast<std::size_t>(_targetIndex)].Get();
    if (!target) {
        VeltoLogger::Error("Tutorial step [" + GetGameObject().Name() + "] has a missing target at index " +
                               std::to_string(_targetIndex),
                           this);
        return;
    }
    // Subscribed before the manager is told, so a completion raised during PointToTarget is still
    // heard.
    target->Completed.AddListener(this, &TutorialStep::HandleTargetCompleted);
    _listening = target;
    if (TutorialManager* manager = TutorialManager::Instance()) manager->PointToTarget(target);
}

void TutorialStep::Complete() {
    StopListening();
    OnComplete.Invoke();
}

void TutorialStep::HandleTargetCompleted() {
    StopListening();
    ++_targetIndex;
    // With two targets, the first completion moves the index to 1 and shows the second; the next
    // makes it 2 and finishes the step.
    if (_targetIndex >= static_cast<int>(_targets.size())) {
        OnComplete.Invoke();
        return;
    }
    ShowCurrentTarget();
}

void TutorialStep::StopListening() {
    // Uses the remembered target rather than the index, so it still unsubscribes correctly after
    // SetTargets replaces the list.
    if (TutorialTargetBase* target = _listening.Get())
        target->Completed.RemoveListener(this, &TutorialStep::HandleTargetCompleted);
    _listening.Reset();
}

SEASIDE_REGISTER(TutorialStep) {
    t.Field("_targets", &TutorialStep::_targets)
        .Field("_beginNextOnComplete", &TutorialStep::_beginNextOnComplete)
        .Field("_questId", &TutorialStep::_questId)
        .Field("OnComplete", &TutorialStep::OnComplete)
        .Field("OnBegin", &TutorialStep::OnBegin)
        .Method("Begin", &TutorialStep::Begin)
        .Method("ShowCurrentTarget", &TutorialStep::ShowCurrentTarget)
        .Method("Complete", &TutorialStep::Complete);
}

}  // namespace seaside
