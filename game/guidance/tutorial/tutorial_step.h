#pragma once
// TutorialStep: a short list of targets the player reaches or presses in order. Begin shows the
// first; each target's completion shows the next; after the last the step invokes OnComplete (the
// manager listens). Complete() finishes the step at once, skipping the remaining targets.
//
// The step listens to exactly one target at a time, the current one, and stops listening when that
// target completes, when the step begins again and when it is finished early: a completed target
// never advances the step again, and a skipped step leaves nothing on its targets.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/wired_event.h"
#include "game/guidance/tutorial/tutorial_targets.h"

namespace seaside {

class TutorialStep : public Component {
    SEASIDE_TYPE(TutorialStep, Component)

public:
    WiredEvent<> OnComplete;
    WiredEvent<> OnBegin;

    void Begin();
    void ShowCurrentTarget();
    void Complete();
    // Stops waiting for the current target without completing (another step takes over).
    void Stop() { StopListening(); }

    bool BeginNextStepOnComplete() const { return _beginNextOnComplete; }
    // The quest during which this step shows (empty: none in particular).
    const std::string& QuestId() const { return _questId; }
    void SetQuestId(std::string questId) { _questId = std::move(questId); }
    int TargetIndex() const { return _targetIndex; }
    const std::vector<Ref<TutorialTargetBase>>& Targets() const { return _targets; }
    void SetTargets(std::vector<Ref<TutorialTargetBase>> targets) { _targets = std::move(targets); }
    void SetBeginNextOnComplete(bool begin) { _beginNextOnComplete = begin; }

    void OnDestroy() override { StopListening(); }

private:
    void HandleTargetCompleted();
    void StopListening();

    std::vector<Ref<TutorialTargetBase>> _targets;
    bool _beginNextOnComplete = true;
    std::string _questId;
    std::int32_t _targetIndex = 0;
    Ref<TutorialTargetBase> _listening;  // the current target while the step waits for it
};

}  // namespace seaside
