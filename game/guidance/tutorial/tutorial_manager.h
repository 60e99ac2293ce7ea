#pragma once
// TutorialManager: the scene singleton that runs the tutorial's steps in order and saves how far the
// player got ({"currentIndex": n} under `_saveSystemKey`; 0 when absent).
//
// The scene's wiring starts the tutorial with BeginNextStep (after a restart it resumes at the saved
// step, from its first target) or with BeginStep(index). A step that names a quest (`_questId`) is
// the running quest's: while that quest runs, BeginNextStep runs that step whatever was saved or
// running before, so after a restart the tutorial points where the running quest does and a step
// finished ahead of its quest is shown again until the quest is done. The manager itself only
// continues after a completed step whose `_beginNextOnComplete` is set. BeginNextStep while a step runs leaves that step running: it is not
// begun or subscribed a second time (after CancelStep it begins again, still subscribed once). Each completed step advances the index and writes the record at
// once (marking the save dirty), so a restart right after a step never repeats it.
//
// One pointer shows the current target: `_worldspacePointer` for a world target (the arrow or the
// stripe), `_uiPointer` for a control. Pointing at a target activates it; hiding deactivates it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/wired_event.h"
#include "engine/io/json.h"
#include "game/framework/singleton.h"
#include "game/guidance/tutorial/tutorial_pointer_base.h"
#include "game/guidance/tutorial/tutorial_step.h"

namespace seaside {

struct TutorialData {
    SEASIDE_RECORD(TutorialData)

public:
    std::int32_t currentIndex = 0;

    bool operator==(const TutorialData&) const = default;
};
SEASIDE_JSON_RECORD_NON_INTRUSIVE(TutorialData, currentIndex)

class TutorialManager : public Singleton<TutorialManager> {
    SEASIDE_TYPE(TutorialManager, Singleton<TutorialManager>)

public:
    WiredEvent<TutorialStep*> OnTutorialStepBegin;
    WiredEvent<TutorialStep*> OnTutorialStepComplete;

    static TutorialManager* Instance() { return _instance.Get(); }

    const std::vector<Ref<TutorialStep>>& Steps() const { return _steps; }
    int CurrentIndex() const { return _tutorialData.currentIndex; }
    // The step begun and not yet completed; none while idle.
    TutorialStep* RunningStep() const { return _runningStep.Get(); }
    const std::string& SaveKey() const { return _saveSystemKey; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void BeginNextStep();
    // Runs step `index` from its first target: a running other step is stopped (not completed) and
    // the index becomes `index`. The same step already running goes on. Out of range: logged.
    void BeginStep(int index);
    void HandleStepCompleted();
    void PointToTarget(TutorialTargetBase* target);
    void Hide();
    // Hides the pointers (deactivating the shown target); the step stays current, and the next
    // BeginNextStep begins it again from its first target.
    void CancelStep();
    // Puts {"currentIndex": n} under the save key and marks the save dirty.
    void Save();

private:
    void BeginCurrentStep();
    int StepOfRunningQuest() const;  // -1 when no step names the running quest
    TutorialPointerBase<TutorialTargetWorldspace>* WorldspacePointer() const { return _worldspacePointer.Get(); }
    TutorialPointerBase<TutorialTargetUIElement>* UIPointer() const { return _uiPointer.Get(); }

    std::string _saveSystemKey = "tutorialSaveData";
    Ref<TutorialPointerBase<TutorialTargetWorldspace>> _worldspacePointer;
    Ref<TutorialPointerBase<TutorialTargetUIElement>> _uiPointer;
    std::vector<Ref<TutorialStep>> _steps;
    TutorialData _tutorialData;

    Ref<TutorialStep> _runningStep;
    bool _stepCancelled = false;
    bool _subscribedToUpload = false;
};

}  // namespace seaside
