/*
 * Listens to one stack and turns its arrivals and departures into effects and sounds at the moved
 * object's position. Start picks the stack through Watched and subscribes both handlers, which
 * pass their own pair of ids to Play. The stack must be chosen before Start, as later setter calls
 * do not move the subscription.
 */
#include "game/stations/stack_audio.h"

#include "engine/core/registry.h"
#include "game/presentation/audio_manager.h"
#include "game/presentation/playable_manager.h"

namespace seaside {

AnimatedObjectStack<FishObject>* StackAudio::Watched() const {
    if (_isMultiStack) return _stackMulti.Get();
    return _stack.Get();
}

void StackAudio::Start() {
    AnimatedObjectStack<FishObject>* stack = Watched();
    if (!stack) return;
    stack->OnObjectReceiveComplete.Subscribe(this, &StackAudio::Received);
    stack->OnGiveObject.Subscribe(this, &StackAudio::Given);
    _subscribed = stack;
}

void StackAudio::OnDestroy() {
    // _subscribed is held as the common base type, so unsubscribing does not depend on what
    // _isMultiStack says now.
    if (AnimatedObjectStack<FishObject>* stack = _subscribed.Get()) {
        stack->OnObjectReceiveComplete.Unsubscribe(this, &StackAudio::Received);
        stack->OnGiveObject.Unsubscribe(this, &StackAudio::Given);
    }
    _subscribed = {};
}

void StackAudio::Play(const std::string& effectId, const std::string& audioId, const FishObject* obj) {
    if (!obj) return;
    const Vector3 at = obj->GetTransform().Position();
    // The two ids are tested separately, so either can play without the other.
    if (!effectId.empty()) PlayableManager::PlayAtPosition(effectId, at);
    if (!audioId.empty()) AudioManager::PlayAtPosition(audioId, at);
}

SEASIDE_REGISTER(StackAudio) {
    t.Implements<IFeedbackSource>()
        .Field("_stack", &StackAudio::_stack)
        .Field("_stackMulti", &StackAudio::_stackMulti)
        .Field("_isMultiStack", &StackAudio::_isMultiStack)
        .Field("_receiveId", &StackAudio::_receiveId)
        .Field("_giveId", &StackAudio::_giveId)
        .Field("_receiveAudioId", &StackAudio::_receiveAudioId)
        .Field("_giveAudioId", &StackAudio::_giveAudioId);
}

}  // namespace seaside
