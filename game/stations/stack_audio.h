#pragma once
// StackAudio: the sounds of a fish stack, at the object concerned: when an object has arrived on it,
// the pooled effect _receiveId and the sound _receiveAudioId (an id of the audio manager); when one
// leaves it, the effect _giveId and the sound _giveAudioId. An empty id plays nothing. The level
// plays the "stack_sound" effect (whose clip is the put sound) on arrivals and the "stack_take"
// sound on departures, so putting and taking sound different.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/fishing/fish_stacks.h"
#include "game/presentation/feedback_source.h"

namespace seaside {

class StackAudio : public Component, public IFeedbackSource {
    SEASIDE_TYPE(StackAudio, Component)

public:
    void Start() override;
    void OnDestroy() override;
    void DescribeFeedback(FeedbackUse& use) const override {
        use.Effect(_receiveId);
        use.Effect(_giveId);
        use.Sound(_receiveAudioId);
        use.Sound(_giveAudioId);
    }

    void SetSingleStack(FishStack* stack) {
        _stack = stack;
        _isMultiStack = false;
    }
    void SetMultiStack(FishStack_Multi* stack) {
        _stackMulti = stack;
        _isMultiStack = true;
    }
    void SetIds(std::string receiveId, std::string giveId) {
        _receiveId = std::move(receiveId);
        _giveId = std::move(giveId);
    }
    void SetAudioIds(std::string receiveAudioId, std::string giveAudioId) {
        _receiveAudioId = std::move(receiveAudioId);
        _giveAudioId = std::move(giveAudioId);
    }

private:
    AnimatedObjectStack<FishObject>* Watched() const;
    void Received(FishObject* obj) { Play(_receiveId, _receiveAudioId, obj); }
    void Given(FishObject* obj) { Play(_giveId, _giveAudioId, obj); }
    static void Play(const std::string& effectId, const std::string& audioId, const FishObject* obj);

    Ref<FishStack> _stack;
    Ref<FishStack_Multi> _stackMulti;
    bool _isMultiStack = false;
    std::string _receiveId;
    std::string _giveId;
    std::string _receiveAudioId;
    std::string _giveAudioId;
    Ref<AnimatedObjectStack<FishObject>> _subscribed;
};

}  // namespace seaside
