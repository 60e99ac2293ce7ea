/*
 * Enters colliders into the physics world while they are enabled and turns their local sizes into
 * world shapes. Setters write a field and go through ShapeChanged, which bumps the change count
 * and marks the world stale. A shape is built in two stages: CurrentShapeInputs gathers pose,
 * offset and Sizes(), then ShapeFrom works from that snapshot alone, so equal inputs give equal
 * shapes. CheckSizes reports negative sizes, yet the shape code takes absolute values as well, so
 * extents come out non-negative either way.
 */
#include "engine/physics/collider.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/physics_world.h"

namespace seaside {

Collider::~Collider() {
    // Normally OnDisable has already left the world; this only guards a collider freed without it.
    if (!_handle.IsNone()) PhysicsWorld::Get().Remove(_handle);
}

void Collider::OnEnable() {
    _handle = PhysicsWorld::Get().Add(*this);
}

// The handle is cleared before Remove runs, so code reached during the removal already sees a
// collider without a slot, and the destructor does not remove it a second time.
void Collider::OnDisable() {
    const ColliderHandle handle = _handle;
    _handle = {};
    PhysicsWorld::Get().Remove(handle);
}

// The setters do not compare old and new values, so assigning the same value also counts as a
// change.
void Collider::ShapeChanged() {
    ++_changeCount;
    PhysicsWorld::Get().MarkStale();
}

void Collider::SetIsTrigger(bool trigger) {
    _isTrigger = trigger;
    ShapeChanged();
}

void Collider::SetCenter(const Vector3& center) {
    _center = center;
    ShapeChanged();
}

void BoxCollider::SetSize(const Vector3& size) {
    _size = size;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    _height = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    _direction = axis;
    ShapeChanged();
}

void Collider::CheckContent(ContentCheckReport& report) const {
    CheckSizes(report);
}

Collider::ShapeInputs Collider::CurrentShapeInputs() const {
    const Transform& t = GetTransform();
    return {t.Position(), t.Rotation(), t.LossyScale(), _center, Sizes()};
}

// As Transform::TransformPoint(_center) works it out.
Vector3 Collider::WorldCenter(const ShapeInputs& in) {
    // The scale keeps its sign here, unlike in the extents, so a mirrored object mirrors its
    // offset too.
    return in.position + in.rotation * (in.scale * in.center);
}

Vector4 BoxCollider::Sizes() const {
    return {_size, 0};
}

WorldShape BoxCollider::ShapeFrom(const ShapeInputs& in) const {
    // Size (2, 1, 1) under scale (-3, 1, 1) gives half extents (3, 0.5, 0.5).
    return WorldShape::Box(WorldCenter(in), in.rotation, glm::abs(Vector3(in.sizes)) * glm::abs(in.scale) * 0.5f);
}

void BoxCollider::CheckSizes(ContentCheckReport& report) const {
    if (_size.x < 0 || _size.y < 0 || _size.z < 0)
        report.Error("BoxCollider _size must not be negative, found " +
                     fmt::format("[{}, {}, {}]", _size.x, _size.y, _size.z));
}

Vector4 SphereCollider::Sizes() const {
    return {_radius, 0, 0, 0};
}

WorldShape SphereCollider::ShapeFrom(const ShapeInputs& in) const {
    const Vector3 scale = glm::abs(in.scale);
    return WorldShape::Sphere(WorldCenter(in), std::fabs(in.sizes.x) * std::max({scale.x, scale.y, scale.z}));
}

void SphereCollider::CheckSizes(ContentCheckReport& report) const {
    if (_radius < 0)
        report.Error("SphereCollider _radius must not be negative, found " + fmt::format("{}", _radius));
}

Vector4 CapsuleCollider::Sizes() const {
    return {_radius, _height, static_cast<float>(_direction), 0};
}

WorldShape CapsuleCollider::ShapeFrom(const ShapeInputs& in) const {
    // Keeps an out-of-range axis from indexing past the vectors below: 7 is treated as 2.
    const int axis = std::clamp(static_cast<int>(in.sizes.z), 0, 2);
    const Vector3 scale = glm::abs(in.scale);
    const float radius = std::fabs(in.sizes.x) * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    // Half the scaled length minus one cap. Radius 0.5, height 2 and scale (1, 2, 1) along y give
    // 2 - 0.5 = 1.5; height 0.6 at unit scale gives 0.3 - 0.5, held at 0, which leaves a sphere.
    const float halfSegment = std::max(std::fabs(in.sizes.y) * scale[axis] * 0.5f - radius, 0.0f);
    Vector3 local(0);
    local[axis] = 1;
    const Vector3 along = in.rotation * local * halfSegment;
    const Vector3 c = WorldCenter(in);
    return WorldShape::Capsule(c - along, c + along, radius);
}

void CapsuleCollider::CheckSizes(ContentCheckReport& report) const {
    const std::string type = GetType().name;
    if (_radius < 0)
        report.Error(type + " _radius must not be negative, found " + fmt::format("{}", _radius));
    if (_height < 0)
        report.Error(type + " _height must not be negative, found " + fmt::format("{}", _height));
    if (_direction < 0 || _direction > 2)
        report.Error(type + " _direction must be 0 (x), 1 (y) or 2 (z), found " + std::to_string(_direction));
}

SEASIDE_REGISTER(Collider) {
    t.Implements<IContentCheck>()
        .Field("_center", &Collider::_center)
        .Field("_isTrigger", &Collider::_isTrigger);
}
SEASIDE_REGISTER(BoxCollider) {
    t.Field("_size", &BoxCollider::_size);
}
SEASIDE_REGISTER(SphereCollider) {
    t.Field("_radius", &SphereCollider::_radius);
}
SEASIDE_REGISTER(CapsuleCollider) {
    t.Field("_radius", &CapsuleCollider::_radius)
        .Field("_height", &CapsuleCollider::_height)
        .Field("_direction", &CapsuleCollider::_direction);
}

}  // namespace seaside
