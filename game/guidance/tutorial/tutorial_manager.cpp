/*
 * Runs tutorial steps one at a time and keeps the saved index in line with them. BeginNextStep and
 * BeginStep both end in BeginCurrentStep, which subscribes to the step at the index and begins it;
 * its completion returns to HandleStepCompleted, which advances the index, saves and may go
 * straight on. While _runningStep is set, this manager holds one OnComplete subscription on it,
 * and _stepCancelled marks a step that is hidden but still subscribed. PointToTarget and Hide
 * drive the two pointers separately from the index.
 */
#include "game/guidance/tutorial/tutorial_manager.h"

#include <algorithm>

#include "engine/core/registry.h"
#include "game/framework/velto_logger.h"
#include "game/guidance/quests/quest_system.h"
#include "game/persistence/save_manager.h"

namespace seaside {

void TutorialManager::Awake() {
    Singleton<TutorialManager>::Awake();
    TutorialData saved;
    // Negative values become 0 because BeginCurrentStep checks only the upper bound: -3 starts at
    // step 0. An index past the end is kept, and then no step begins.
    _tutorialData.currentIndex = SaveManager::TryDownload(_saveSystemKey, saved) ? std::max(0, saved.currentIndex) : 0;
}

void TutorialManager::Start() {
    Hide();
    SaveManager::OnUpload.Subscribe(this, &TutorialManager::Save);
    _subscribedToUpload = true;
}

void TutorialManager::OnDestroy() {
    if (_subscribedToUpload) SaveManager::OnUpload.Unsubscribe(this, &TutorialManager::Save);
    _subscribedToUpload = false;
    if (TutorialStep* step = _runningStep.Get()) step->OnComplete.RemoveListener(this, &TutorialManager::HandleStepCompleted);
    _runningStep.Reset();
}

void TutorialManager::BeginNextStep() {
    // Between quests there is no current quest, so the result is -1 and the saved index decides.
    const int questStep = StepOfRunningQuest();
    if (questStep >= 0) BeginStep(questStep);
    else BeginCurrentStep();
}

int TutorialManager::StepOfRunningQuest() const {
    const QuestSystem* quests = QuestSystem::Instance();
    const QuestBase* quest = quests ? quests->CurrentQuest() : nullptr;
    // An empty id is refused because it would match the first step that names no quest.
    if (!quest || quest->QuestId().empty()) return -1;
    for (std::size_t i = 0; i < _steps.size(); ++i) {
        const TutorialStep* step = _steps[i].Get();
        // The first match wins when several steps name the same quest.
        if (step && step->QuestId() == quest->QuestId()) return static_cast<int>(i);
    }
    return -1;
}

void TutorialManager::BeginCurrentStep() {
    const int index = _tutorialData.currentIndex;
    if (index >= static_cast<int>(_steps.size())) return;
    // A running step takes precedence over the index. After a cancel it begins again without
    // AddListener, since CancelStep left the subscription in place.
    if (TutorialStep* running = _runningStep.Get()) {
        if (!_stepCancelled) return;  // the running step goes on; it is never subscribed twice
        _stepCancelled = false;
        running->Begin();
        OnTutorialStepBegin.Invoke(running);
        return;
    }
    TutorialStep* step = _steps[static_cast<std::size_t>(index)].Get();
    if (!step) {
        VeltoLogger::Error("Tutorial step at index " + std::to_string(index) + " is missing", this);
        return;
    }
    // The step is recorded and subscribed before Begin, so a completion raised from inside Begin
    // reaches HandleStepCompleted and finds the step there.
    _runningStep = step;
    step->OnComplete.AddListener(this, &TutorialManager::HandleStepCompleted);
    step->Begin();
    OnTutorialStepBegin.Invoke(step);
}

void TutorialManager::BeginStep(int index) {
    if (index < 0 || index >= static_cast<int>(_steps.size())) {
        VeltoLogger::Error("Tutorial step " + std::to_string(index) + " does not exist (the tutorial has " +
                               std::to_string(_steps.size()) + ")",
                           this);
        return;
    }
    TutorialStep* wanted = _steps[static_cast<std::size_t>(index)].Get();
    if (TutorialStep* running = _runningStep.Get()) {
        // The index is compared too, because the same step may stand at two places in the list. A
        // cancelled step does not return here: it is stopped, unsubscribed and begun afresh.
        if (running == wanted && index == _tutorialData.currentIndex && !_stepCancelled) return;
        Hide();
        running->Stop();
        running->OnComplete.RemoveListener(this, &TutorialManager::HandleStepCompleted);
        // Must be empty before BeginCurrentStep, which would otherwise take the old step for the
        // running one and return.
        _runningStep.Reset();
        _stepCancelled = false;
    }
    // The index may also go back: with 5 saved and a quest whose step is 2, 2 is written before
    // the step begins.
    if (_tutorialData.currentIndex != index) {
        _tutorialData.currentIndex = index;
        Save();
    }
    BeginCurrentStep();
}

void TutorialManager::HandleStepCompleted() {
    TutorialStep* step = _runningStep.Get();
    if (!step) return;
    Hide();
    step->OnComplete.RemoveListener(this, &TutorialManager::HandleStepCompleted);
    _runningStep.Reset();
    _stepCancelled = false;
    // The running state is already cleared here, but CurrentIndex still names the finished step
    // until the line below.
    OnTutorialStepComplete.Invoke(step);
    ++_tutorialData.currentIndex;
    Save();
    // BeginNextStep would choose this same step again for as long as its quest runs.
    if (step->BeginNextStepOnComplete()) BeginCurrentStep();  // in order: the quest's step is done
}

void TutorialManager::PointToTarget(TutorialTargetBase* target) {
    // Clears both pointers first, so moving from a control to a world target never leaves two
    // showing. A null target therefore just hides.
    Hide();
    if (!target) return;
    // Type() alone decides the cast: a target reporting UIElement must derive from
    // TutorialTargetUIElement, and one reporting anything else from TutorialTargetWorldspace.
    if (target->Type() == TutorialTargetType::UIElement) {
        if (auto* pointer = UIPointer()) pointer->SetTarget(static_cast<TutorialTargetUIElement*>(target));
    } else if (auto* pointer = WorldspacePointer()) {
        pointer->SetTarget(static_cast<TutorialTargetWorldspace*>(target));
    }
}

void TutorialManager::Hide() {
    if (auto* pointer = WorldspacePointer()) pointer->SetTarget(nullptr);
    if (auto* pointer = UIPointer()) pointer->SetTarget(nullptr);
}

void TutorialManager::CancelStep() {
    Hide();
    // Marked only when a step is running; otherwise the flag would stay for the next step and make
    // a later BeginNextStep begin it twice. The step is not stopped, so its OnComplete still
    // advances the tutorial.
    if (_runningStep) _stepCancelled = true;
}

void TutorialManager::Save() { SaveManager::Upload(_saveSystemKey, _tutorialData); }

SEASIDE_REGISTER(TutorialData) { t.Field("currentIndex", &TutorialData::currentIndex); }

SEASIDE_REGISTER(TutorialManager) {
    t.Field("_saveSystemKey", &TutorialManager::_saveSystemKey)
        .Field("_worldspacePointer", &TutorialManager::_worldspacePointer)
        .Field("_uiPointer", &TutorialManager::_uiPointer)
        .Field("_steps", &TutorialManager::_steps)
        .Field("OnTutorialStepBegin", &TutorialManager::OnTutorialStepBegin)
        .Field("OnTutorialStepComplete", &TutorialManager::OnTutorialStepComplete)
        .Method("BeginNextStep", &TutorialManager::BeginNextStep)
        .Method("BeginStep", &TutorialManager::BeginStep)
        .Method("HandleStepCompleted", &TutorialManager::HandleStepCompleted)
        .Method("Hide", &TutorialManager::Hide)
        .Method("CancelStep", &TutorialManager::CancelStep);
}

}  // namespace seaside
