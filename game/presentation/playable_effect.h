#pragma once
// PlayableEffect: plays the playable _playableId at _playablePoint (this object when none is set);
// Play() is for scene wiring.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "game/presentation/feedback_source.h"

namespace seaside {

class PlayableEffect : public Component, public IFeedbackSource {
    SEASIDE_TYPE(PlayableEffect, Component)

public:
    void Play();
    void DescribeFeedback(FeedbackUse& use) const override { use.EffectWhenCalled("Play", _playableId); }
    void Setup(Transform* point, std::string id) {
        _playablePoint = point;
        _playableId = std::move(id);
    }

private:
    Ref<Transform> _playablePoint;
    std::string _playableId;
};

}  // namespace seaside
