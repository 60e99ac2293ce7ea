/*
 * Moves a capsule through solid colliders by taking short steps and pushing it out of whatever it
 * enters. Move computes the start shape once, and Sweep and Resolve then accumulate an offset and
 * contact flags in an Outcome without touching the transform. This lets Move try a second route
 * over a ledge and keep the better result. Only the chosen offset is written to the transform,
 * followed by the grounded state for the next call.
 */
#include "engine/physics/character_body.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/physics_world.h"

namespace seaside {
namespace {

constexpr int MaxSubsteps = 32;
constexpr int ResolvePasses = 4;
constexpr float MinDepth = 1e-5f;

WorldShape Translated(const WorldShape& s, const Vector3& by) {
    return WorldShape::Capsule(s.a + by, s.b + by, s.radius);
}

Aabb Inflated(const Aabb& box, float by) {
    return {box.min - Vector3(by), box.max + Vector3(by)};
}

Vector3 Horizontal(const Vector3& v) {
    return {v.x, 0, v.z};
}

}  // namespace

// The ground test comes first and follows _slopeLimit, while the ceiling threshold is fixed. At 45
// degrees the cosine is about 0.707, so a normal with y 0.8 is ground and one with y 0.5 is a
// side.
std::uint32_t CharacterBody::Classify(const Vector3& normal) const {
    if (normal.y >= std::cos(_slopeLimit * Math::Deg2Rad)) return CollisionBelow;
    if (normal.y <= -0.7f) return CollisionAbove;
    return CollisionSides;
}

// Leaving one solid can push the capsule into another, so passes repeat until one moves nothing,
// at most four times. Contacts shallower than MinDepth neither push nor set a flag.
void CharacterBody::Resolve(const WorldShape& start, Outcome& io) const {
    PhysicsWorld& world = PhysicsWorld::Get();
    for (int pass = 0; pass < ResolvePasses; ++pass) {
        WorldShape capsule = Translated(start, io.offset);
        bool pushed = false;
        // Each contact is measured against the capsule as the earlier ones left it, so two floor
        // pieces under one body push it up once, not twice.
        world.ForEachSolidNear(
            Inflated(capsule.bounds, _skinWidth), GetGameObject().Layer(), gameObject(),
            [&](const WorldShape& solid) {
                PushOut push;
                if (!ShapeGeometry::CapsulePushOut(capsule, solid, push) || push.depth < MinDepth) return;
                io.offset += push.normal * push.depth;
                io.flags |= Classify(push.normal);
                capsule = Translated(start, io.offset);
                pushed = true;
            });
        if (!pushed) return;
    }
}

// Short steps keep the capsule from jumping over thin solids. With radius 0.5, a displacement of 1
// takes 4 steps of 0.25; once the count reaches 32, longer displacements lengthen the steps
// instead.
void CharacterBody::Sweep(const WorldShape& start, const Vector3& delta, Outcome& io) const {
    const float length = glm::length(delta);
    if (length <= 0.0f) return;
    const float maxStep = std::max(start.radius * 0.5f, 1e-3f);
    const int steps = std::clamp(static_cast<int>(std::ceil(length / maxStep)), 1, MaxSubsteps);
    const Vector3 step = delta / static_cast<float>(steps);
    for (int i = 0; i < steps; ++i) {
        io.offset += step;
        Resolve(start, io);
    }
}

// Probes with the capsule lowered by twice _skinWidth, 0.04 at the default, and moves nothing.
// Only contacts that Classify calls ground count, so a wall beside the body does not.
bool CharacterBody::GroundBelow(const WorldShape& start, const Vector3& offset) const {
    const WorldShape probe = Translated(start, offset + Vector3(0, -2.0f * _skinWidth, 0));
    bool ground = false;
    PhysicsWorld::Get().ForEachSolidNear(
        probe.bounds, GetGameObject().Layer(), gameObject(), [&](const WorldShape& solid) {
            PushOut push;
            if (ShapeGeometry::CapsulePushOut(probe, solid, push) && Classify(push.normal) == CollisionBelow)
                ground = true;
        });
    return ground;
}

std::uint32_t CharacterBody::Move(const Vector3& displacement) {
    // An inactive body keeps its position, flags and grounded state from the previous move.
    if (!IsActiveAndEnabled()) {
        Log::Error("CharacterBody.Move needs an active and enabled body", this);
        return CollisionNone;
    }
    const WorldShape start = ComputeWorldShape();
    Outcome walked;
    Sweep(start, displacement, walked);

    // Blocked at the sides while on the ground: try the ledge as a step (up, across, down).
    const Vector3 across = Horizontal(displacement);
    // _grounded still holds the result of the previous Move here, so a body that was airborne
    // cannot climb a ledge.
    if ((walked.flags & CollisionSides) && _grounded && _stepOffset > 0 && glm::length(across) > 1e-6f) {
        Outcome stepped;
        Sweep(start, Vector3(0, _stepOffset, 0), stepped);
        // Touching a ceiling during the lift must not show up in the flags of the finished move.
        stepped.flags = CollisionNone;
        Sweep(start, across, stepped);
        // Takes back the lift, adds the requested vertical motion and reaches one skin width
        // further to meet the floor: with y -0.1 and the defaults, -0.1 - 0.3 - 0.02 = -0.42.
        Sweep(start, Vector3(0, displacement.y - _stepOffset - _skinWidth, 0), stepped);
        const float walkedFar = glm::length(Horizontal(walked.offset));
        const float steppedFar = glm::length(Horizontal(stepped.offset));
        // The step wins only if it got measurably further and landed on ground; otherwise the body
        // could end up hanging in the air beside a wall.
        if (steppedFar > walkedFar + 1e-4f && (stepped.flags & CollisionBelow)) walked = stepped;
    }

    Transform& transform = GetTransform();
    transform.SetPosition(transform.Position() + walked.offset);
    _lastDisplacement = walked.offset;
    _flags = walked.flags;
    // The probe can ground the body without adding CollisionBelow to _flags, so callers should ask
    // IsGrounded() rather than test the returned flags.
    _grounded = (walked.flags & CollisionBelow) != 0 || GroundBelow(start, walked.offset);
    return _flags;
}

void CharacterBody::CheckSizes(ContentCheckReport& report) const {
    CapsuleCollider::CheckSizes(report);
    if (_skinWidth < 0)
        report.Error(fmt::format("CharacterBody _skinWidth must not be negative, found {}", _skinWidth));
    if (_stepOffset < 0)
        report.Error(fmt::format("CharacterBody _stepOffset must not be negative, found {}", _stepOffset));
}

SEASIDE_REGISTER(CharacterBody) {
    t.Field("_skinWidth", &CharacterBody::_skinWidth)
        .Field("_stepOffset", &CharacterBody::_stepOffset)
        .Field("_slopeLimit", &CharacterBody::_slopeLimit);
}

}  // namespace seaside
