#pragma once
// Transform: position, rotation and scale relative to a parent, and the children in order.
// World values are derived and cached; a change marks the transform and everything below it dirty.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/math.h"

namespace seaside {

class Transform : public Component {
    SEASIDE_TYPE(Transform, Component)

public:
    Transform() = default;
    ~Transform() override;

    // Local pose.
    const Vector3& LocalPosition() const { return _localPosition; }
    const Quaternion& LocalRotation() const { return _localRotation; }
    const Vector3& LocalScale() const { return _localScale; }
    void SetLocalPosition(const Vector3& p);
    void SetLocalRotation(const Quaternion& q);
    void SetLocalScale(const Vector3& s);
    Vector3 LocalEulerAngles() const { return Quat::ToEuler(_localRotation); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quat::Euler(degrees)); }
    void SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q);

    // World pose.
    const Vector3& Position() const;
    const Quaternion& Rotation() const;
    const Vector3& LossyScale() const;
    void SetPosition(const Vector3& p);
    void SetRotation(const Quaternion& q);
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
    Vector3 EulerAngles() const { return Quat::ToEuler(Rotation()); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quat::Euler(degrees)); }

    Vector3 Forward() const { return Rotation() * Vec3::Forward; }
    Vector3 Right() const { return Rotation() * Vec3::Right; }
    Vector3 Up() const { return Rotation() * Vec3::Up; }
    void SetForward(const Vector3& forward) { SetRotation(Quat::LookRotation(forward)); }

    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const { return glm::inverse(Rotation()) * world; }
    void Translate(const Vector3& delta) { SetPosition(Position() + delta); }
    void Rotate(const Vector3& eulerDegrees) { SetLocalRotation(_localRotation * Quat::Euler(eulerDegrees)); }
    void LookAt(const Vector3& worldTarget, const Vector3& up = Vec3::Up);

    // Hierarchy.
    Transform* Parent() const { return _parent; }
    // Reparents; keepWorldPose keeps the world position, rotation and scale, otherwise the local ones.
    // A parent inside this transform's own subtree is refused (logged, nothing changes).
    void SetParent(Transform* parent, bool keepWorldPose = true);
    Transform* Root();
    std::size_t ChildCount() const { return _children.size(); }
    Transform* GetChild(std::size_t index) const { return _children[index]; }
    const std::vector<Transform*>& Children() const { return _children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    Transform* Find(std::string_view childName) const;  // direct child by name, "a/b" for a path
    bool IsChildOf(const Transform* ancestor) const;  // true for itself too

    // Counts the invalidations of the world values (own, a parent's or a reparenting): a reader that
    // kept the world pose with this count knows the pose is unchanged while the count is the same.
    std::uint64_t ChangeCount() const { return _changeCount; }

private:
    friend class GameObject;
    friend class Scene;
    friend class Runtime;
    void Invalidate();
    void Refresh() const;
    void Detach();

    Vector3 _localPosition{0, 0, 0};
    Quaternion _localRotation{1, 0, 0, 0};
    Vector3 _localScale{1, 1, 1};
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;

    mutable bool _dirty = true;
    std::uint64_t _changeCount = 0;
    mutable Vector3 _worldPosition{0, 0, 0};
    mutable Quaternion _worldRotation{1, 0, 0, 0};
    mutable Vector3 _worldScale{1, 1, 1};
};

}  // namespace seaside
