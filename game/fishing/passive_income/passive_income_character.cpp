/*
 * Listens to a spot's catch event and answers each catch with one of two animation triggers. Start
 * subscribes and OnDestroy unsubscribes.
 */
#include "game/fishing/passive_income/passive_income_character.h"

#include "engine/core/registry.h"
#include "engine/math/random.h"

namespace seaside {

void PassiveIncome_Character::Start() {
    if (PassiveIncome* spot = _passiveIncome.Get()) {
        spot->FishCaught.Subscribe(this, &PassiveIncome_Character::HandleFishCaught);
        // The subscribed spot is kept apart from _passiveIncome, which Configure may change later;
        // OnDestroy must unsubscribe from the one actually used.
        _subscribed.Reset(spot);
    }
}

void PassiveIncome_Character::OnDestroy() {
    if (PassiveIncome* spot = _subscribed.Get())
        spot->FishCaught.Unsubscribe(this, &PassiveIncome_Character::HandleFishCaught);
}

void PassiveIncome_Character::HandleFishCaught() {
    Animator* anim = _anim.Get();
    if (!anim) return;
    // With the default of 50, an even draw picks "catch" 50 times in 101, just under half.
    anim->SetTrigger(Random::Range(0.0f, 101.0f) < _probability ? "catch" : "justCatch");
}

SEASIDE_REGISTER(PassiveIncome_Character) {
    t.Field("_passiveIncome", &PassiveIncome_Character::_passiveIncome)
        .Field("_anim", &PassiveIncome_Character::_anim)
        .Field("_probability", &PassiveIncome_Character::_probability);
}

}  // namespace seaside
