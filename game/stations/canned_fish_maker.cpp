/*
 * Hides the product and starts the machine's effects when it arrives, then undoes both when
 * processing ends; ProcessingStation::Convert makes the two calls around its wait of _duration
 * seconds.
 */
#include "game/stations/canned_fish_maker.h"

#include "engine/core/game_object.h"
#include "engine/core/registry.h"

namespace seaside {

void CannedFishMaker::ProductArrived(FishObject& product) {
    product.GetGameObject().SetActive(false);
    SetMaking(true);
}

void CannedFishMaker::ProcessingDone(FishObject& product) {
    // Convert passes this same object to the giver next, so it has to be active again by now;
    // after a cut-off, StopConversion reactivates it instead.
    product.GetGameObject().SetActive(true);
    SetMaking(false);
}

void CannedFishMaker::SetMaking(bool making) {
    if (Animator* anim = _anim.Get()) anim->SetBool("making", making);
    if (ParticleSystem* particle = _particle.Get()) making ? particle->Play() : particle->Stop();
}

SEASIDE_REGISTER(CannedFishMaker) {
    t.Implements<IFeedbackSource>()
        .Field("_giveType", &CannedFishMaker::_giveType)
        .Field("_anim", &CannedFishMaker::_anim)
        .Field("_particle", &CannedFishMaker::_particle);
}
SEASIDE_REGISTER(CannedFishMaker_Receiver) { CannedFishMaker_Receiver::DescribeStation(t, "_cannedFishMaker"); }
SEASIDE_REGISTER(CannedFishMaker_Giver) { CannedFishMaker_Giver::DescribeStation(t, "_cannedFishMaker"); }

}  // namespace seaside
