#pragma once
// SharedPunchscaleAnimation: the shared pulse: a punch of the scale by _punchScale over _duration
// (_vibrato swings, _elasticity 0 … 1) that springs back to where it started, eased by _easeCurve
// when _useCurve, else by _ease.
#include "engine/easing/ease.h"
#include "engine/math/animation_curve.h"
#include "game/presentation/shared_animation_base.h"

namespace seaside {

class SharedPunchscaleAnimation : public SharedAnimationBase {
    SEASIDE_TYPE(SharedPunchscaleAnimation, SharedAnimationBase)

public:
    void SetPunch(const Vector3& punch, float duration) {
        _punchScale = punch;
        _duration = duration;
    }

protected:
    Tween CreateTween(Transform& transform) override;

private:
    float _duration = 0.2f;
    Vector3 _punchScale{0.2f, 0.2f, 0.2f};
    int _vibrato = 1;
    float _elasticity = 1;
    bool _useCurve = false;
    Ease _ease = Ease::Linear;
    AnimationCurve _easeCurve;
};

}  // namespace seaside
