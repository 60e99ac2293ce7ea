#pragma once
// FollowTargetProviderBase: runs a follow step (Provide) over and over in a routine: every frame,
// every physics step, or every _updateInterval seconds. The wait between two steps is read anew each
// time, so a change of mode or interval applies from the next wait. One routine at a time: starting
// again stops the running one first.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/time/routine.h"

namespace seaside {

class FollowTargetProviderBase : public Component {
    SEASIDE_TYPE(FollowTargetProviderBase, Component)

public:
    enum class TargetUpdateMode : std::int32_t { EveryFrame = 0, EveryPhysicsStep = 1, PerInterval = 2 };

    void Start() override;

    virtual Transform* FollowTransform() const { return _followTransform.Get(); }
    virtual void SetFollowTransform(Transform* target) { _followTransform = Ref<Transform>(target); }
    virtual TargetUpdateMode UpdateMode() const { return _updateMode; }
    virtual void SetUpdateMode(TargetUpdateMode mode);
    virtual float UpdateInterval() const { return _updateInterval; }
    virtual void SetUpdateInterval(float seconds);
    virtual void StartProviding();
    virtual void StopProviding();
    bool IsProviding() const { return _followRoutine.IsRunning(); }

    // The wait between two steps, as it stands now (a WaitKind::None request: the next frame).
    const WaitRequest& WaitInstruction() const { return _waitInstruction; }

protected:
    // One follow step.
    virtual void Provide() = 0;
    virtual void UpdateWaitInstruction() { _waitInstruction = GetInitialWaitInstruction(); }
    virtual WaitRequest GetInitialWaitInstruction() const;

private:
    Routine Follow();

    Ref<Transform> _followTransform;
    TargetUpdateMode _updateMode = TargetUpdateMode::EveryFrame;
    float _updateInterval = 0.5f;
    bool _playOnStart = true;
    RoutineHandle _followRoutine;
    WaitRequest _waitInstruction;
};

template <>
struct EnumNames<FollowTargetProviderBase::TargetUpdateMode> {
    static constexpr bool defined = true;
    using E = FollowTargetProviderBase::TargetUpdateMode;
    static constexpr std::pair<E, const char*> values[] = {
        {E::EveryFrame, "EveryFrame"}, {E::EveryPhysicsStep, "EveryPhysicsStep"}, {E::PerInterval, "PerInterval"}};
};

}  // namespace seaside
