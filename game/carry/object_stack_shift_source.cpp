/*
 * Computes a sway factor each frame in one of two modes: built up from the intensity while that is
 * above zero, or read from the joint's height once it is not. GetShiftAmount scales the latest
 * factor by height. Without an intensity source the factor keeps its last value.
 */
#include "game/carry/object_stack_shift_source.h"

#include "engine/core/transform.h"
#include "engine/time/time.h"

namespace seaside {

void ObjectStackShiftSource::Start() {
    if (Transform* joint = _shiftJoint.Get()) joint->SetLocalPosition(Vector3(0.0f));
}

void ObjectStackShiftSource::Update() {
    const ShiftIntensitySource* source = _shiftIntensitySource.Get();
    if (!source) return;
    const float intensity = source->ShiftIntensity();
    Transform* joint = _shiftJoint.Get();
    if (intensity > 0.0f) {
        // Intensity 0.5 is the break-even point: at speed 1, an intensity of 1 adds 1 per second,
        // while 0.25 takes away 0.5 per second.
        _collectedForce = Math::Clamp01(_collectedForce + (intensity - 0.5f) * 2.0f * Time::DeltaTime() * _shiftSpeed);
        _shiftMultiplier = _collectedForce;
        return;
    }
    // Zeroing the force makes this a one-time hand-over per stop; writing it every frame would
    // hold the joint still.
    if (_collectedForce > 0.0f) {
        if (joint) {
            Vector3 local = joint->LocalPosition();
            local.y = _collectedForce;
            joint->SetLocalPosition(local);
        }
        _collectedForce = 0.0f;
    }
    _shiftMultiplier = (joint ? joint->LocalPosition().y : 0.0f) + _shiftPositionCorrection;
}

float ObjectStackShiftSource::GetShiftAmount(float height) const {
    // A zero _maxHeight reads the curve at 0 instead of dividing by zero.
    const float relative = _maxHeight != 0.0f ? height / _maxHeight : 0.0f;
    return _heightCurve.Evaluate(relative) * _multiplier * _shiftMultiplier;
}

SEASIDE_REGISTER(ObjectStackShiftSource) {
    t.Implements<IFeedbackSource>()
        .Field("_shiftIntensitySource", &ObjectStackShiftSource::_shiftIntensitySource)
        .Field("_shiftJoint", &ObjectStackShiftSource::_shiftJoint)
        .Field("_maxHeight", &ObjectStackShiftSource::_maxHeight)
        .Field("_multiplier", &ObjectStackShiftSource::_multiplier)
        .Field("_shiftSpeed", &ObjectStackShiftSource::_shiftSpeed)
        .Field("_shiftPositionCorrection", &ObjectStackShiftSource::_shiftPositionCorrection)
        .Field("_heightCurve", &ObjectStackShiftSource::_heightCurve);
}

}  // namespace seaside
