#pragma once
// The canned fish maker: fish in, cans out. The product disappears into the machine when it has
// arrived at the trade point; the machine's animator plays "making" and its particle effect runs
// while it works.
#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "game/presentation/feedback_source.h"
#include "game/stations/processing_station.h"
#include "game/stations/station_giver.h"
#include "game/stations/station_receiver.h"

namespace seaside {

class CannedFishMaker : public ProcessingStation, public IFeedbackSource {
    SEASIDE_TYPE(CannedFishMaker, ProcessingStation)

public:
    FishType* OutputType() const override { return _giveType.Get(); }
    FishType* GiveType() const { return _giveType.Get(); }
    void SetGiveType(FishType* type) { _giveType = type; }
    void SetAnimator(Animator* anim) { _anim = anim; }
    void DescribeFeedback(FeedbackUse& use) const override {
        use.Needs("_anim", static_cast<bool>(_anim), "the machine never moves while it works");
        use.Needs("_particle", static_cast<bool>(_particle), "the machine shows no steam while it works");
    }

protected:
    void ProductArrived(FishObject& product) override;
    void ProcessingDone(FishObject& product) override;
    void ConversionStopped() override { SetMaking(false); }

private:
    void SetMaking(bool making);

    Ref<FishType> _giveType;
    Ref<Animator> _anim;
    Ref<ParticleSystem> _particle;
};

class CannedFishMaker_Receiver final : public StationReceiverOf<CannedFishMaker> {
    SEASIDE_TYPE(CannedFishMaker_Receiver, StationReceiver)
};

class CannedFishMaker_Giver final : public StationGiverOf<CannedFishMaker> {
    SEASIDE_TYPE(CannedFishMaker_Giver, StationGiver)
};

}  // namespace seaside
