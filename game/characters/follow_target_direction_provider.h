#pragma once
// FollowTargetDirectionProvider: steers a direction-driven character toward a moving target, slowing
// it by a curve over the distance left beyond _stoppingDistance. The direction is the normalised 3D
// offset with its height dropped, so a target far above is approached more slowly.
#include "engine/math/animation_curve.h"
#include "game/characters/character_controller_direction.h"
#include "game/characters/follow_target_provider_base.h"

namespace seaside {

class FollowTargetDirectionProvider : public FollowTargetProviderBase {
    SEASIDE_TYPE(FollowTargetDirectionProvider, FollowTargetProviderBase)

public:
    void SetController(CharacterControllerDirection* controller) {
        _controller = Ref<CharacterControllerDirection>(controller);
    }
    void SetSpeedByRemainingDistance(AnimationCurve curve) { _speedByRemainingDistance = std::move(curve); }
    void SetStoppingDistance(float distance) { _stoppingDistance = distance; }

protected:
    void Provide() override;

private:
    Ref<CharacterControllerDirection> _controller;
    AnimationCurve _speedByRemainingDistance;
    float _stoppingDistance = 1.0f;
};

}  // namespace seaside
