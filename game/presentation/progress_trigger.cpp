#include "game/presentation/progress_trigger.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/time/time.h"

namespace seaside {

void ProgressTrigger::Awake() {
    // Looked up before the base Awake(), because SubscribeToEvents() does nothing while _trigger
    // is empty.
    _trigger.Reset(GetComponent<SimpleTrigger>());
    BaseEventListener::Awake();
}

void ProgressTrigger::OnDisable() {
    BaseEventListener::OnDisable();
    // Switched off, it hears no exit: whoever is inside is taken as gone, or the volume switched
    // on again would fill and complete for nobody. When the whole object was off, whoever is still
    // there enters again as its collider comes back.
    if (_isTriggered) HandleExit(nullptr);
}

void ProgressTrigger::SubscribeToEvents() {
    if (SimpleTrigger* trigger = _trigger.Get()) {
        trigger->OnEnter.Subscribe(this, &ProgressTrigger::HandleEnter);
        trigger->OnExit.Subscribe(this, &ProgressTrigger::HandleExit);
    }
}

void ProgressTrigger::UnsubscribeToEvents() {
    if (SimpleTrigger* trigger = _trigger.Get()) {
        trigger->OnEnter.Unsubscribe(this, &ProgressTrigger::HandleEnter);
        trigger->OnExit.Unsubscribe(this, &ProgressTrigger::HandleExit);
    }
}

// A further entry while one is already inside starts the delay again but keeps the progress
// reached so far.
void ProgressTrigger::HandleEnter(GameObject*) {
    _isTriggered = true;
    _remainingDelay = _delay;
}

void ProgressTrigger::HandleExit(GameObject*) {
    SetProgress(0);
    _isTriggered = false;
    _remainingDelay = _delay;
}

void ProgressTrigger::Update() {
    if (!_isTriggered) return;
    const float dt = Time::DeltaTime();
    // With a delay of 0.5 and frames of 0.2 the remainder goes 0.3, 0.1, -0.1; the third frame
    // falls through and gains for its whole 0.2.
    if (_remainingDelay > 0) {
        _remainingDelay -= dt;
        if (_remainingDelay > 0) return;
    }
    SetProgress(Progress() + _progressPerSecond * dt);
}

// Events other than change are raised before _progress is written, so their handlers still read
// the old value from Progress().
void ProgressTrigger::SetProgress(float value) {
    const float old = _progress;
    const std::uint32_t call = ++_setCalls;
    if (value <= 0) {
        if (old > 0) _onProgressCancel.Raise(old);
    } else {
        if (old <= 0) _onProgressBegin.Raise();
        if (value >= 1) {
            // Already full: no second completion and no change event until the progress has
            // dropped below 1.
            if (old >= 1) return;
            _onProgressComplete.Raise();
            // A completion handler that set the progress itself (a reset) has the last word.
            if (_setCalls != call) return;
            if (_resetOnComplete) {
                SetProgress(0);
                return;
            }
        }
    }
    _progress = std::clamp(value, 0.0f, 1.0f);
    _onProgressChange.Raise(_progress);
}

SEASIDE_REGISTER(ProgressTrigger) {
    t.Implements<IProgressEvents>()
        .Field("_resetOnComplete", &ProgressTrigger::_resetOnComplete)
        .Field("_delay", &ProgressTrigger::_delay)
        .Field("_progressPerSecond", &ProgressTrigger::_progressPerSecond);
}

}  // namespace seaside
