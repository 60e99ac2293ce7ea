/*
 * Drives three guidance models from the current target, frame by frame. SetTarget hands the target
 * to the base class and switches the model on or off; LateUpdate then works out position and
 * rotation from the live transforms, and returns early while the target or a needed transform is
 * absent. The two arrows also supply an endless tween that moves their model in local space, while
 * LateUpdate moves the pointer's own transform. The stripe has no tween, but its texture factor
 * comes from Start.
 */
#include "game/guidance/tutorial/tutorial_pointers.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/tween/tweens.h"
#include "game/framework/velto_logger.h"

namespace seaside {

namespace {

constexpr float kTinyDistance = 1e-5f;

// Dividing a near-zero vector by its length would give NaN or huge values; callers get zero
// instead and can test for it before building a rotation.
Vector3 DirectionOrZero(const Vector3& v) {
    const float length = glm::length(v);
    return length <= kTinyDistance ? Vector3(0.0f) : v / length;
}

// Spherical interpolation of two position vectors: the direction turns by t of the angle between
// them and the length moves by t of the difference.
Vector3 SlerpVector(const Vector3& a, const Vector3& b, float t) {
    const float la = glm::length(a);
    const float lb = glm::length(b);
    // A vector of no length has no direction to turn from, so the blend is a straight line.
    if (la <= kTinyDistance || lb <= kTinyDistance) return Math::Lerp(a, b, t);
    const Vector3 da = a / la;
    const Vector3 db = b / lb;
    // Rounding can push the dot product just past 1, where acos returns NaN.
    const float cosine = std::clamp(glm::dot(da, db), -1.0f, 1.0f);
    // The part of db at right angles to da, which spans the plane of the turn. For a = (2,0,0), b
    // = (0,4,0) and t = 0.5 the turn is 45 degrees and the length 3, giving about (2.12, 2.12, 0).
    const Vector3 across = db - da * cosine;
    Vector3 direction = da;
    // When both directions agree, this part is too short to normalize; direction stays da and only
    // the length changes.
    if (glm::length(across) > kTinyDistance) {
        const float angle = std::acos(cosine) * t;
        direction = da * std::cos(angle) + glm::normalize(across) * std::sin(angle);
    } else if (cosine < 0) {
        return Math::Lerp(a, b, t);  // opposite directions: no plane to turn in
    }
    return direction * (la + (lb - la) * t);
}

// The rotation that turns the up axis onto a unit direction.
Quaternion UpTo(const Vector3& direction) {
    const float cosine = std::clamp(glm::dot(Vec3::Up, direction), -1.0f, 1.0f);
    const Vector3 axis = glm::cross(Vec3::Up, direction);
    // A direction along the up axis gives no cross product to turn about: straight up needs no
    // turn, straight down is a half turn about x.
    if (glm::length(axis) <= kTinyDistance) return cosine > 0 ? Quat::Identity : Quat::AngleAxis(180, Vector3(1, 0, 0));
    return Quat::AngleAxis(glm::degrees(std::acos(cosine)), glm::normalize(axis));
}

void ShowModel(Transform* model, bool shown) {
    if (model) model->GetGameObject().SetActive(shown);
}

}  // namespace

// [SECTION] World arrow

Tween TutorialPointerWorldspace::CreateTween() {
    Transform* model = AnimatedPointer();
    if (!model) return {};
    // The end point is absolute in local space, not added to the model's present position; Yoyo
    // with -1 loops runs there and back without end.
    return Tweens::LocalMove(*model, Vector3(0, 0, _arrowMoveDistance), _arrowMoveDuration)
        .SetEase(_arrowAnimationEase, _arrowAnimationOvershoot)
        .SetLoops(-1, LoopType::Yoyo);
}

void TutorialPointerWorldspace::SetTarget(TutorialTargetWorldspace* target) {
    AnimatedTutorialPointerBase::SetTarget(target);
    ShowModel(AnimatedPointer(), target != nullptr);
}

// A distance exactly equal to CloseDistance changes nothing, so the previous view stays. With 5, a
// distance of 4.9 selects the close view and 5.1 the far one.
void TutorialPointerWorldspace::HandlePerspective(float distance) {
    const TutorialTargetWorldspace* target = Target();
    if (!target) return;
    if (distance < target->CloseDistance) _isClose = true;
    else if (distance > target->CloseDistance) _isClose = false;
}

void TutorialPointerWorldspace::LateUpdate() {
    const TutorialTargetWorldspace* target = Target();
    const Transform* follow = _followTransform.Get();
    if (!target || !follow) return;
    const Vector3 t = target->Position();
    const Vector3 p = follow->Position();
    const Vector3 v = t - p;
    // Must run before the branch below, which reads the _isClose it sets.
    HandlePerspective(glm::length(v));
    Vector3 direction;
    Vector3 wanted;
    if (_isClose) {
        direction = Vector3(0, -1, 0);
        wanted = t + target->CloseDistanceOffset;
    } else {
        direction = DirectionOrZero(v);
        // With the follower at the origin, a target at (10,0,0) and the default distances, the
        // arrow heads for (3,2,0).
        wanted = p + direction * _distanceFromSourceFar + _groundOffsetFar;
    }
    Transform& self = GetTransform();
    // The fraction applies per frame, not per second: at 0.5 half of the turn and half of the
    // length difference remain after each frame. The turn is about the world origin, since both
    // arguments are world positions.
    self.SetPosition(SlerpVector(self.Position(), wanted, _lerpSpeed));
    if (glm::length(direction) > 0) self.SetRotation(Quat::Slerp(self.Rotation(), Quat::LookRotation(direction), _lerpSpeed));
}

// [SECTION] Pointer over a control

Tween TutorialPointerUIElement::CreateTween() {
    Transform* model = AnimatedPointer();
    if (!model) return {};
    // The end height is taken from the model's local y when the tween is created, so the bob
    // starts at that height and dips below it.
    return Tweens::LocalMoveY(*model, model->LocalPosition().y - _arrowMoveDistance, _arrowMoveDuration)
        .SetEase(_arrowAnimationEase, _arrowAnimationOvershoot)
        .SetLoops(-1, LoopType::Yoyo);
}

void TutorialPointerUIElement::SetTarget(TutorialTargetUIElement* target) {
    AnimatedTutorialPointerBase::SetTarget(target);
    ShowModel(AnimatedPointer(), target != nullptr);
    // Placed at once, so the pointer does not wait at its old spot for the next LateUpdate.
    if (target) GetTransform().SetPosition(target->Position() + target->PointerPositionOffset);
}

void TutorialPointerUIElement::LateUpdate() {
    const TutorialTargetUIElement* target = Target();
    if (!target) return;
    Transform& self = GetTransform();
    // Measured from where the pointer stands before this frame's move. With a zero offset and a
    // control at rest the result is zero, and the rotation is kept.
    const Vector3 toControl = DirectionOrZero(target->Position() - self.Position());
    self.SetPosition(target->Position() + target->PointerPositionOffset);
    if (glm::length(toControl) > 0) self.SetRotation(UpTo(toControl));
}

// [SECTION] Ground stripe

void TutorialPointerPath::Start() {
    const Transform* mesh = _meshTransform.Get();
    if (!mesh) {
        VeltoLogger::Error("TutorialPointerPath has no mesh transform", this);
        return;
    }
    const Vector3 s = mesh->LocalScale();
    // Guards the division below; on this return _scaleMultiplier keeps its default of 1.
    if (s.z == 0) {
        VeltoLogger::Error("TutorialPointerPath: the mesh has no depth, the stripe's texture does not repeat", this);
        return;
    }
    // Texture repeats per unit of stripe length. A mesh scale of x = 0.5 and z = 2 with an
    // adjustment of 1 gives 0.5 * 0.25 = 0.125, so a stripe 8 units long gets a repeat of 1.
    _scaleMultiplier = _scaleAdjustMultiplier * s.x * (s.x / s.z);
}

void TutorialPointerPath::SetTarget(TutorialTargetWorldspace* target) {
    TutorialPointerBase::SetTarget(target);
    ShowModel(_pathTransform.Get(), target != nullptr);
}

void TutorialPointerPath::LateUpdate() {
    const TutorialTargetWorldspace* target = Target();
    const Transform* follow = _followTransform.Get();
    Transform* path = _pathTransform.Get();
    if (!target || !follow || !path) return;
    const Vector3 p = follow->Position();
    const Vector3 v = target->Position() - p;
    const float length = glm::length(v);
    const Vector3 d = DirectionOrZero(v);
    const Vector3 scale = path->LocalScale();
    // Only the depth follows the distance; width and height keep their authored scale.
    path->SetLocalScale({scale.x, scale.y, length});
    path->SetPosition(p + d * _distanceFromSource + Vector3(0, _groundOffsetY, 0));
    // Height is dropped so the stripe turns only about the vertical axis. With the target straight
    // above or below nothing is left to face, and the last rotation stays.
    const Vector3 flat(d.x, 0, d.z);
    if (glm::length(flat) > kTinyDistance) path->SetRotation(Quat::LookRotation(glm::normalize(flat)));
    if (Renderer* renderer = _pathRenderer.Get())
        renderer->GetMaterial().SetVector(ScaleProperty, {1, length * _scaleMultiplier, 0, 0});
}

SEASIDE_REGISTER(TutorialPointerWorldspace) {
    t.Field("_followTransform", &TutorialPointerWorldspace::_followTransform)
        .Field("_distanceFromSourceFar", &TutorialPointerWorldspace::_distanceFromSourceFar)
        .Field("_groundOffsetFar", &TutorialPointerWorldspace::_groundOffsetFar)
        .Field("_lerpSpeed", &TutorialPointerWorldspace::_lerpSpeed, FieldRange{0, 1});
}

SEASIDE_REGISTER(TutorialPointerUIElement) {}

// _scaleMultiplier is not registered because Start derives it from the mesh.
SEASIDE_REGISTER(TutorialPointerPath) {
    t.Field("_followTransform", &TutorialPointerPath::_followTransform)
        .Field("_pathTransform", &TutorialPointerPath::_pathTransform)
        .Field("_meshTransform", &TutorialPointerPath::_meshTransform)
        .Field("_scaleAdjustMultiplier", &TutorialPointerPath::_scaleAdjustMultiplier)
        .Field("_distanceFromSource", &TutorialPointerPath::_distanceFromSource)
        .Field("_groundOffsetY", &TutorialPointerPath::_groundOffsetY)
        .Field("_pathRenderer", &TutorialPointerPath::_pathRenderer);
}

}  // namespace seaside
