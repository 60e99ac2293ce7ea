#pragma once
// CatchEffect: the splash of a fish being caught. It sits on the fish (a pooled object) and, while
// enabled, plays the effect _effectId ("splash": particles with their sound) at the fish when its
// Fish raises OnCaught, once per life.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/presentation/feedback_source.h"

namespace seaside {

class Fish;

class CatchEffect : public Component, public IFeedbackSource {
    SEASIDE_TYPE(CatchEffect, Component)

public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void DescribeFeedback(FeedbackUse& use) const override { use.Effect(_effectId); }

private:
    void Caught();

    std::string _effectId = "splash";
    Ref<Fish> _fish;  // on this object, found at creation
};

}  // namespace seaside
