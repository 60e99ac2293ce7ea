#pragma once
// CharacterBody: a capsule that moves by displacements with collision, for characters. Move()
// slides along solid colliders (the part of the motion into a surface is removed) and stops at
// them; no solver, no velocity of its own: gravity is part of the displacement its controller asks
// for. The body is itself a solid capsule collider, so triggers see it.
//
// Ownership: the body writes its object's world position in Move(); nothing else should move that
// transform while it walks (animations and tweens move child transforms).
//
// _skinWidth: contacts within this distance below count as ground, so a body resting on a flat
// floor stays grounded every frame without hovering or sinking. _stepOffset: ledges up to this
// height are climbed while grounded. _slopeLimit: surfaces steeper than this (degrees) are walls.
#include <cstdint>

#include "engine/physics/collider.h"

namespace seaside {

enum CollisionFlags : std::uint32_t {
    CollisionNone = 0,
    CollisionSides = 1,
    CollisionAbove = 2,
    CollisionBelow = 4
};

class CharacterBody : public CapsuleCollider {
    SEASIDE_TYPE(CharacterBody, CapsuleCollider)

public:
    // Moves by displacement (world units); returns where the body touched something.
    std::uint32_t Move(const Vector3& displacement);
    bool IsGrounded() const { return _grounded; }
    std::uint32_t LastCollisionFlags() const { return _flags; }
    // The world displacement the last Move actually made.
    const Vector3& LastDisplacement() const { return _lastDisplacement; }

    float SkinWidth() const { return _skinWidth; }
    float StepOffset() const { return _stepOffset; }
    void SetStepOffset(float height) { _stepOffset = height; }
    float SlopeLimit() const { return _slopeLimit; }

protected:
    void CheckSizes(ContentCheckReport& report) const override;

private:
    struct Outcome {
        Vector3 offset{0, 0, 0};
        std::uint32_t flags = CollisionNone;
    };
    // Moves the capsule (start moved by io.offset) by delta, in steps no longer than half its radius.
    void Sweep(const WorldShape& start, const Vector3& delta, Outcome& io) const;
    // Pushes the capsule at io.offset out of every solid it reaches into.
    void Resolve(const WorldShape& start, Outcome& io) const;
    bool GroundBelow(const WorldShape& start, const Vector3& offset) const;
    std::uint32_t Classify(const Vector3& normal) const;

    float _skinWidth = 0.02f;
    float _stepOffset = 0.3f;
    float _slopeLimit = 45.0f;
    bool _grounded = false;
    std::uint32_t _flags = CollisionNone;
    Vector3 _lastDisplacement{0, 0, 0};
};

}  // namespace seaside
