#pragma once
// CharacterControllerDestination: walks a navigation agent to a destination and reports the
// arrival once. It starts as arrived (nothing fires before the first destination); SetDestination
// starts a walk, and the first frame whose check passes reports it: DestinationReached first, then
// the one-time callback held at that moment (so a handler may replace it). The agent answers a
// request over the next frames, so the arrival always comes in a later frame than its request. A
// request the agent refuses (it is not enabled) starts no walk and reports nothing. A walker that
// others keep from its destination arrives where it stands once it stands still within its radius
// of the end. Once arrived, the walker holds the place where it came to rest: pushed off it by
// others, it walks back (without turning and without reporting a second arrival).
//
// The agent's speed is MoveIntensity × BaseMoveSpeed, re-applied when either changes. Who turns the
// body: nobody (None), this controller toward the agent's velocity (Controller), or the agent
// itself (NavigationAgent).
#include <cstdint>
#include <functional>

#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/characters/i_character_movement_controller.h"
#include "game/characters/i_moving_object.h"
#include "game/framework/value_reference.h"

namespace seaside {

class CharacterControllerDestination : public Component,
                                       public ICharacterMovementController,
                                       public IMovingObject {
    SEASIDE_TYPE(CharacterControllerDestination, Component)

public:
    enum class RotationUpdater : std::int32_t { None = 0, Controller = 1, NavigationAgent = 2 };
    using Callback = std::function<void()>;

    Event<> DestinationReached;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    // Walks to destination; onReach (may be empty) replaces the previous one-time callback.
    void SetDestination(const Vector3& destination, Callback onReach = {});
    const Callback& OneTimeDestinationReachedCallback() const { return _oneTimeDestinationReachedCallback; }
    bool ReachedDestination() const { return _reachedDestination; }

    void UpdateAgentSpeed();
    void UpdateAgentSpeed(float ignoredNewBaseSpeed);

    float CurrentMoveSpeed() const override;  // the agent's actual speed
    float MoveIntensity() const override { return _moveIntensity; }
    void SetMoveIntensity(float intensity);
    float BaseMoveSpeed() const { return _baseMoveSpeed.Value(); }
    void SetBaseMoveSpeed(float speed);
    float RemainingDistance() const;
    float StoppingDistance() const;
    void SetStoppingDistance(float distance);
    RotationUpdater RotationUpdateHandler() const { return _rotationUpdater; }
    void SetRotationUpdateHandler(RotationUpdater updater);

    NavMeshAgent* Agent() const { return _agent.Get(); }
    void SetAgent(NavMeshAgent* agent) { _agent = Ref<NavMeshAgent>(agent); }
    void SetRotationSpeed(float degreesPerSecond) { _rotationSpeed = degreesPerSecond; }
    void SetMoveSpeedAffectsRotationSpeed(bool affects) { _moveSpeedAffectsRotationSpeed = affects; }

protected:
    bool UpdateRotation() const { return _rotationUpdater == RotationUpdater::Controller; }

private:
    void ApplyAgentRotationMode();
    void TurnTowardVelocity(const NavMeshAgent& agent);
    bool HasArrived(const NavMeshAgent& agent) const;
    bool HeldOffItsDestination(NavMeshAgent& agent);
    void ReportArrival();
    void HoldPlace(NavMeshAgent& agent);

    Ref<NavMeshAgent> _agent;
    RotationUpdater _rotationUpdater = RotationUpdater::None;
    bool _moveSpeedAffectsRotationSpeed = true;
    float _rotationSpeed = 360.0f;  // degrees per second
    FloatReference _baseMoveSpeed{3.5f};
    float _moveIntensity = 1.0f;
    bool _reachedDestination = true;
    // Run-time: where the walker came to rest at its last arrival, and whether it is walking back
    // there after being pushed off.
    Vector3 _place{0, 0, 0};
    bool _holdsPlace = false;
    bool _returning = false;
    float _stillSeconds = 0;  // how long the walker has stood still near its destination without arriving
    Callback _oneTimeDestinationReachedCallback;
};

template <>
struct EnumNames<CharacterControllerDestination::RotationUpdater> {
    static constexpr bool defined = true;
    using E = CharacterControllerDestination::RotationUpdater;
    static constexpr std::pair<E, const char*> values[] = {
        {E::None, "None"}, {E::Controller, "Controller"}, {E::NavigationAgent, "NavigationAgent"}};
};

}  // namespace seaside
