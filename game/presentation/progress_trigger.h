#pragma once
// ProgressTrigger: fills a 0..1 progress while something is inside the SimpleTrigger on its object.
// After an entry it waits _delay seconds, then gains _progressPerSecond per second (the frame in
// which the delay runs out already gains). Any exit cancels the progress, even with others inside.
// At 1 it completes; with _resetOnComplete it starts again from 0. Switching it off ends a stay as
// an exit does.
#include <cstdint>

#include "engine/core/event.h"
#include "game/framework/base_event_listener.h"
#include "game/framework/i_progress_events.h"
#include "game/presentation/simple_trigger.h"

namespace seaside {

class ProgressTrigger : public BaseEventListener, public IProgressEvents {
    SEASIDE_TYPE(ProgressTrigger, BaseEventListener)

public:
    Event<>& OnProgressBegin() override { return _onProgressBegin; }
    Event<float>& OnProgressChange() override { return _onProgressChange; }
    Event<float>& OnProgressCancel() override { return _onProgressCancel; }
    Event<>& OnProgressComplete() override { return _onProgressComplete; }

    float ProgressPerSecond() const { return _progressPerSecond; }
    void SetProgressPerSecond(float value) { _progressPerSecond = value; }
    bool ResetOnComplete() const { return _resetOnComplete; }
    void SetResetOnComplete(bool value) { _resetOnComplete = value; }
    float Delay() const { return _delay; }
    void SetDelay(float seconds) { _delay = seconds; }
    virtual float Progress() const { return _progress; }
    virtual void SetProgress(float value);
    bool IsTriggered() const { return _isTriggered; }

    void Awake() override;
    void OnDisable() override;
    void Update() override;

protected:
    void SubscribeToEvents() override;
    void UnsubscribeToEvents() override;
    virtual void HandleEnter(GameObject* object);
    virtual void HandleExit(GameObject* object);

private:
    Event<> _onProgressBegin;
    Event<float> _onProgressChange;
    Event<float> _onProgressCancel;
    Event<> _onProgressComplete;

    Ref<SimpleTrigger> _trigger;
    bool _resetOnComplete = false;
    float _delay = 0;
    float _progressPerSecond = 1;
    float _progress = 0;
    std::uint32_t _setCalls = 0;  // SetProgress calls so far: tells a completion handler's own set
    float _remainingDelay = 0;
    bool _isTriggered = false;
};

}  // namespace seaside
