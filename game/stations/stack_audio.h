#pragma once
// StackAudio: plays a pooled effect (a sound) when an object has arrived on a fish stack
// (_receiveId) and when one leaves it (_giveId), at the object. An empty id is silent.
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

private:
    AnimatedObjectStack<FishObject>* Watched() const;
    void Received(FishObject* obj) { Play(_receiveId, obj); }
    void Given(FishObject* obj) { Play(_giveId, obj); }
    static void Play(const std::string& id, const FishObject* obj);

    Ref<FishStack> _stack;
    Ref<FishStack_Multi> _stackMulti;
    bool _isMultiStack = false;
    std::string _receiveId;
    std::string _giveId;
    Ref<AnimatedObjectStack<FishObject>> _subscribed;
};

}  // namespace seaside
