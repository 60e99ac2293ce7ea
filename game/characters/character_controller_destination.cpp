#include "game/characters/character_controller_destination.h"

#include <algorithm>

#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/time/time.h"
#include "game/characters/rotation_step.h"

namespace seaside {

namespace {
// An agent without a stopping distance stops this close to its path's end, and reports what is left.
constexpr float kAgentArrivalTolerance = 0.01f;
// How much further than its stopping distance a standing walker may be pushed before it walks back.
constexpr float kPushedSlack = 0.1f;
// Slower than this (units per second), a walker near its destination counts as standing still; this
// long standing still there (seconds), it is held off by others.
constexpr float kStandstillSpeed = 0.05f;
constexpr float kHeldOffSeconds = 0.25f;
float FlatDistance(const Vector3& a, const Vector3& b) { return glm::length(Vector2{a.x - b.x, a.z - b.z}); }
}  // namespace

void CharacterControllerDestination::OnEnable() {
    // UpdateAgentSpeed is overloaded, so the cast selects the version taking a float, which
    // matches the value-changed handler.
    _baseMoveSpeed.SubscribeValueChanged(
        FloatReference::Handler(this, static_cast<void (CharacterControllerDestination::*)(float)>(
                                          &CharacterControllerDestination::UpdateAgentSpeed)));
    // The base speed may have changed while this was disabled and unsubscribed, so the agent is
    // brought up to date here.
    UpdateAgentSpeed();
}

void CharacterControllerDestination::OnDisable() {
    // The key must name the same object and the same overload as the subscription in OnEnable, or
    // the handler would stay registered.
    _baseMoveSpeed.UnsubscribeValueChanged(SubscriptionKey::Member(
        this, static_cast<void (CharacterControllerDestination::*)(float)>(&CharacterControllerDestination::UpdateAgentSpeed)));
}

void CharacterControllerDestination::Start() {
    ApplyAgentRotationMode();
    UpdateAgentSpeed();
}

void CharacterControllerDestination::Update() {
    NavMeshAgent* agent = _agent.Get();
    if (!agent) return;
    // A walker stepping back to its place keeps facing the way it was turned when it arrived.
    if (UpdateRotation() && !_returning) TurnTowardVelocity(*agent);
    if (!_reachedDestination) {
        if (HasArrived(*agent) || HeldOffItsDestination(*agent)) ReportArrival();
        return;
    }
    HoldPlace(*agent);
}

void CharacterControllerDestination::SetDestination(const Vector3& destination, Callback onReach) {
    _oneTimeDestinationReachedCallback = std::move(onReach);
    _holdsPlace = _returning = false;
    _stillSeconds = 0;
    // A request the agent refuses (it is not enabled, and says so) starts no walk: no arrival is
    // reported for a place the walker never went to.
    NavMeshAgent* agent = _agent.Get();
    _reachedDestination = !(agent && agent->SetDestination(destination));
}

// Others walking by push an agent that stands still; one pushed further than its stopping distance
// (and a margin) from where it came to rest walks back there, without a second arrival.
void CharacterControllerDestination::HoldPlace(NavMeshAgent& agent) {
    if (!_holdsPlace) return;
    if (_returning) {
        if (!agent.PathPending() && !agent.HasPath()) _returning = false;
        return;
    }
    const float slack = std::max(agent.StoppingDistance(), kAgentArrivalTolerance) + kPushedSlack;
    if (FlatDistance(GetTransform().Position(), _place) <= slack) return;
    if (agent.IsActiveAndEnabled() && agent.SetDestination(_place)) _returning = true;
}

void CharacterControllerDestination::UpdateAgentSpeed() {
    if (NavMeshAgent* agent = _agent.Get()) agent->SetSpeed(_moveIntensity * BaseMoveSpeed());
}

void CharacterControllerDestination::UpdateAgentSpeed(float /*ignoredNewBaseSpeed*/) { UpdateAgentSpeed(); }

float CharacterControllerDestination::CurrentMoveSpeed() const {
    const NavMeshAgent* agent = _agent.Get();
    return agent ? glm::length(agent->Velocity()) : 0.0f;
}

void CharacterControllerDestination::SetMoveIntensity(float intensity) {
    _moveIntensity = intensity;
    UpdateAgentSpeed();
}

void CharacterControllerDestination::SetBaseMoveSpeed(float speed) {
    _baseMoveSpeed.SetValue(speed);
    // Applied directly because the value-changed subscription exists only while the component is
    // enabled.
    UpdateAgentSpeed();
}

float CharacterControllerDestination::RemainingDistance() const {
    const NavMeshAgent* agent = _agent.Get();
    return agent ? agent->RemainingDistance() : 0.0f;
}

float CharacterControllerDestination::StoppingDistance() const {
    const NavMeshAgent* agent = _agent.Get();
    return agent ? agent->StoppingDistance() : 0.0f;
}

void CharacterControllerDestination::SetStoppingDistance(float distance) {
    if (NavMeshAgent* agent = _agent.Get()) agent->SetStoppingDistance(distance);
}

void CharacterControllerDestination::SetRotationUpdateHandler(RotationUpdater updater) {
    // The agent is told only about a real change; the initial mode reaches it through Start.
    if (updater == _rotationUpdater) return;
    _rotationUpdater = updater;
    ApplyAgentRotationMode();
}

void CharacterControllerDestination::ApplyAgentRotationMode() {
    if (NavMeshAgent* agent = _agent.Get()) agent->SetUpdateRotation(_rotationUpdater == RotationUpdater::NavigationAgent);
}

void CharacterControllerDestination::TurnTowardVelocity(const NavMeshAgent& agent) {
    const Vector3& velocity = agent.Velocity();
    // The dot product is the squared speed, so below roughly 0.03 units per second the body keeps
    // its facing instead of following an unreliable direction.
    if (glm::dot(velocity, velocity) <= 0.001f) return;
    float step = _rotationSpeed * Time::DeltaTime();
    // With the defaults, a 0.02 second frame allows 7.2 degrees; at an actual speed of 3.5 this
    // becomes 25.2 degrees, and a slower walker turns more slowly.
    if (_moveSpeedAffectsRotationSpeed) step *= CurrentMoveSpeed();
    Transform& transform = GetTransform();
    // The vertical part is dropped so that the body stays upright on slopes.
    const Quaternion target = Quat::LookRotation({velocity.x, 0.0f, velocity.z}, Vec3::Up);
    transform.SetRotation(RotateTowards(transform.Rotation(), target, step));
}

// Without a path, being within the stopping distance is enough; with one, the agent must also have
// come to a standstill.
bool CharacterControllerDestination::HasArrived(const NavMeshAgent& agent) const {
    if (agent.PathPending()) return false;
    // The larger limit applies: with a stopping distance of 0, 0.008 left counts as close enough,
    // while with 0.5 anything up to 0.5 does.
    if (agent.RemainingDistance() > std::max(agent.StoppingDistance(), kAgentArrivalTolerance)) return false;
    return !agent.HasPath() || glm::dot(agent.Velocity(), agent.Velocity()) == 0.0f;
}

// The crowd keeps walkers apart: one walking to a place beside another that stands still slows to a
// standstill short of it, where its way in and that push balance, and would never arrive. Standing
// still for a moment within its own radius of the end, it has come as close as it can: it stops
// there and arrives.
bool CharacterControllerDestination::HeldOffItsDestination(NavMeshAgent& agent) {
    const bool still = !agent.PathPending() && agent.HasPath() &&
                       agent.RemainingDistance() <= std::max(agent.StoppingDistance(), agent.Radius()) &&
                       glm::length(agent.Velocity()) < kStandstillSpeed;
    _stillSeconds = still ? _stillSeconds + Time::DeltaTime() : 0.0f;
    if (_stillSeconds < kHeldOffSeconds) return false;
    agent.ResetPath();
    return true;
}

void CharacterControllerDestination::ReportArrival() {
    _reachedDestination = true;
    _holdsPlace = true;
    _place = GetTransform().Position();
    DestinationReached.Raise();
    // Read after the handlers ran: one of them may have set a new destination and callback.
    if (_oneTimeDestinationReachedCallback) {
        const Callback callback = _oneTimeDestinationReachedCallback;
        callback();
    }
}

SEASIDE_REGISTER(CharacterControllerDestination) {
    t.Implements<ICharacterMovementController>()
        .Implements<IMovingObject>()
        .Field("_agent", &CharacterControllerDestination::_agent)
        .Field("_rotationUpdater", &CharacterControllerDestination::_rotationUpdater)
        .Field("_moveSpeedAffectsRotationSpeed", &CharacterControllerDestination::_moveSpeedAffectsRotationSpeed)
        .Field("_rotationSpeed", &CharacterControllerDestination::_rotationSpeed)
        .Field("_baseMoveSpeed", &CharacterControllerDestination::_baseMoveSpeed)
        .Field("_moveIntensity", &CharacterControllerDestination::_moveIntensity);
}

}  // namespace seaside
