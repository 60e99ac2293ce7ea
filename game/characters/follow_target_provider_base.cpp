/*
 * Drives the follow step of the subclasses: Follow calls Provide, then suspends on the wait kept
 * in _waitInstruction, which the setters rebuild. Provide runs before the first wait, so following
 * begins without an initial delay.
 */
#include "game/characters/follow_target_provider_base.h"

#include "engine/core/registry.h"

namespace seaside {

void FollowTargetProviderBase::Start() {
    if (_playOnStart) StartProviding();
}

void FollowTargetProviderBase::SetUpdateMode(TargetUpdateMode mode) {
    _updateMode = mode;
    UpdateWaitInstruction();
}

void FollowTargetProviderBase::SetUpdateInterval(float seconds) {
    _updateInterval = seconds;
    // In the other modes the interval plays no part in the wait, so it is only stored;
    // SetUpdateMode picks it up on a change to PerInterval.
    if (_updateMode == TargetUpdateMode::PerInterval) UpdateWaitInstruction();
}

void FollowTargetProviderBase::StartProviding() {
    StopProviding();  // a second start must not leave the first routine running unowned
    _followRoutine = StartRoutine(Follow());
}

void FollowTargetProviderBase::StopProviding() {
    if (_followRoutine) StopRoutine(_followRoutine);
    _followRoutine = {};
}

WaitRequest FollowTargetProviderBase::GetInitialWaitInstruction() const {
    switch (_updateMode) {
        case TargetUpdateMode::PerInterval: return ToWaitRequest(WaitForSeconds{_updateInterval});
        case TargetUpdateMode::EveryPhysicsStep: return ToWaitRequest(NextFixedStep{});
        default: return {};  // no wait object: the next frame
    }
}

Routine FollowTargetProviderBase::Follow() {
    // Builds the wait from the fields as they stand, since they can hold values that never went
    // through the setters.
    UpdateWaitInstruction();
    while (true) {
        Provide();
        // Taken as a copy, so a setter that replaces _waitInstruction during the wait does not
        // alter the one under way.
        WaitRequest wait = _waitInstruction.kind == WaitKind::None ? ToWaitRequest(NextFrame{}) : _waitInstruction;
        co_await wait;
    }
}

SEASIDE_REGISTER(FollowTargetProviderBase) {
    t.Field("_followTransform", &FollowTargetProviderBase::_followTransform)
        .Field("_updateMode", &FollowTargetProviderBase::_updateMode)
        .Field("_updateInterval", &FollowTargetProviderBase::_updateInterval, FieldRange{0, 1e9})
        .Field("_playOnStart", &FollowTargetProviderBase::_playOnStart)
        .Method("StartProviding", &FollowTargetProviderBase::StartProviding)
        .Method("StopProviding", &FollowTargetProviderBase::StopProviding);
}

}  // namespace seaside
