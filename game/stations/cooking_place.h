#pragma once
// The cooking place: raw fish in, fried fish out. The cook's animator plays "cooking" from the
// moment a fish starts moving to the trade point until it is done; the fish stays visible there.
#include "engine/animation/animator.h"
#include "game/presentation/feedback_source.h"
#include "game/stations/processing_station.h"
#include "game/stations/station_giver.h"
#include "game/stations/station_receiver.h"

namespace seaside {

class CookingPlace : public ProcessingStation, public IFeedbackSource {
    SEASIDE_TYPE(CookingPlace, ProcessingStation)

public:
    FishType* OutputType() const override { return _friedFishType.Get(); }
    FishType* FriedFishType() const { return _friedFishType.Get(); }
    void SetFriedFishType(FishType* type) { _friedFishType = type; }
    void SetChefAnimator(Animator* anim) { _chefAnim = anim; }
    void DescribeFeedback(FeedbackUse& use) const override {
        use.Needs("_chefAnim", static_cast<bool>(_chefAnim), "the cook never moves");
    }

protected:
    void ProductMoving(FishObject&) override { SetCooking(true); }
    void ProcessingDone(FishObject&) override { SetCooking(false); }
    void ConversionStopped() override { SetCooking(false); }

private:
    void SetCooking(bool cooking);

    Ref<FishType> _friedFishType;
    Ref<Animator> _chefAnim;
};

class CookingPlace_Receiver final : public StationReceiverOf<CookingPlace> {
    SEASIDE_TYPE(CookingPlace_Receiver, StationReceiver)
};

class CookingPlace_Giver final : public StationGiverOf<CookingPlace> {
    SEASIDE_TYPE(CookingPlace_Giver, StationGiver)
};

}  // namespace seaside
