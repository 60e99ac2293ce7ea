#pragma once
// FollowTargetDestinationProvider: keeps sending a destination-driven character to a moving target,
// slowing it by a curve over the distance left beyond the stopping distance. A curve value of 0.05
// or less stops it (intensity 0).
#include "engine/math/animation_curve.h"
#include "game/characters/character_controller_destination.h"
#include "game/characters/follow_target_provider_base.h"

namespace seaside {

class FollowTargetDestinationProvider : public FollowTargetProviderBase {
    SEASIDE_TYPE(FollowTargetDestinationProvider, FollowTargetProviderBase)

public:
    void SetController(CharacterControllerDestination* controller) {
        _controller = Ref<CharacterControllerDestination>(controller);
    }
    void SetSpeedByRemainingDistance(AnimationCurve curve) { _speedByRemainingDistance = std::move(curve); }

protected:
    void Provide() override;

private:
    Ref<CharacterControllerDestination> _controller;
    AnimationCurve _speedByRemainingDistance;
};

}  // namespace seaside
