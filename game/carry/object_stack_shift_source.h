#pragma once
// ObjectStackShiftSource: the sway of a carried stack. Moving hard builds sway (_collectedForce,
// 0..1); when the carrier stops, the sway is handed to a springy joint (its local height), whose
// motion comes from the scene, and read back from it every frame.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/animation_curve.h"
#include "game/carry/carry_interfaces.h"
#include "game/characters/shift_intensity_source.h"
#include "game/presentation/feedback_source.h"

namespace seaside {

class ObjectStackShiftSource : public Component, public IObjectStackShiftSource, public IFeedbackSource {
    SEASIDE_TYPE(ObjectStackShiftSource, Component)

public:
    void Start() override;
    void Update() override;
    // heightCurve(height / maxHeight) x multiplier x current sway factor.
    float GetShiftAmount(float height) const override;
    void DescribeFeedback(FeedbackUse& use) const override {
        use.Needs("_shiftIntensitySource", static_cast<bool>(_shiftIntensitySource), "the carried stack never sways");
    }

    float ShiftMultiplier() const { return _shiftMultiplier; }
    float CollectedForce() const { return _collectedForce; }
    void SetIntensitySource(ShiftIntensitySource* source) { _shiftIntensitySource = source; }
    void SetShiftJoint(Transform* joint) { _shiftJoint = joint; }

private:
    Ref<ShiftIntensitySource> _shiftIntensitySource;
    Ref<Transform> _shiftJoint;
    float _maxHeight = 40.0f;
    float _multiplier = 3.0f;
    float _shiftSpeed = 1.0f;
    float _shiftPositionCorrection = 0.1f;
    AnimationCurve _heightCurve = AnimationCurve::Linear(0, 1, 1, 1);
    float _collectedForce = 0.0f;
    float _shiftMultiplier = 0.0f;
};

}  // namespace seaside
