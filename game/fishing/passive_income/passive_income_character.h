#pragma once
// PassiveIncome_Character: the spot's fisherman. On each catch it draws r in 0..101 and sets the
// animation trigger "catch" when r < _probability, else "justCatch".
#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/fishing/passive_income/passive_income.h"

namespace seaside {

class PassiveIncome_Character : public Component {
    SEASIDE_TYPE(PassiveIncome_Character, Component)

public:
    void Start() override;
    void OnDestroy() override;

    void Configure(PassiveIncome* passiveIncome, Animator* anim, float probability) {
        _passiveIncome.Reset(passiveIncome);
        _anim.Reset(anim);
        _probability = probability;
    }

private:
    void HandleFishCaught();

    Ref<PassiveIncome> _passiveIncome;
    Ref<Animator> _anim;
    float _probability = 50;
    Ref<PassiveIncome> _subscribed;
};

}  // namespace seaside
