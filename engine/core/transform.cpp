/*
 * Keeps a tree of poses: local values are stored, world values are derived from them on demand and
 * cached. Setters write a local value and mark the transform and its descendants dirty; world
 * getters first recompute whatever is dirty between the nearest clean ancestor and the transform.
 * World setters convert into the parent's space and go through the local setters, so there is one
 * path for changes. Reparenting relinks both sides, then settles scene membership and active
 * state.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <cstring>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace seaside {
namespace {

// Setting the value a transform already has changes nothing it derives, so it is no change: bit for
// bit, so that a zero of the other sign still counts.
template <class T>
bool SameBits(const T& a, const T& b) {
    // Comparing bytes also makes a NaN equal to an identical NaN, where == would report a change
    // on every call.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

Transform::~Transform() {
    // Both directions are unlinked, so neither the parent's list nor a child's parent pointer
    // refers to a destroyed transform. The children become roots.
    Detach();
    for (Transform* child : _children) child->_parent = nullptr;
    _children.clear();
}

void Transform::SetLocalPosition(const Vector3& p) {
    if (SameBits(p, _localPosition)) return;
    _localPosition = p;
    Invalidate();
}

void Transform::SetLocalRotation(const Quaternion& q) {
    // Normalised before the comparison, because the stored value is the normalised one.
    const Quaternion normalized = glm::normalize(q);
    if (SameBits(normalized, _localRotation)) return;
    _localRotation = normalized;
    Invalidate();
}

void Transform::SetLocalScale(const Vector3& s) {
    if (SameBits(s, _localScale)) return;
    _localScale = s;
    Invalidate();
}

// If the position changes, the transform is already dirty when the rotation is set, so the pair
// raises the change count by one at most.
void Transform::SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetLocalPosition(p);
    SetLocalRotation(q);
}

const Vector3& Transform::Position() const {
    Refresh();
    return _worldPosition;
}

const Quaternion& Transform::Rotation() const {
    Refresh();
    return _worldRotation;
}

const Vector3& Transform::LossyScale() const {
    Refresh();
    return _worldScale;
}

namespace {
// Divides per axis, giving 0 where the scale is 0 instead of infinity or NaN: (6, 6, 6) by (2, 0,
// 3) is (3, 0, 2).
Vector3 SafeDivide(const Vector3& v, const Vector3& s) {
    auto div = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return {div(v.x, s.x), div(v.y, s.y), div(v.z, s.z)};
}
}  // namespace

// Solves the position formula in Refresh for the local value. With an unrotated parent at x = 1
// and scale 2, a world x of 7 gives (7 - 1) / 2 = 3, and Refresh returns 1 + 2 * 3 = 7. On an axis
// where the parent's scale is 0 the local value becomes 0.
void Transform::SetPosition(const Vector3& p) {
    SetLocalPosition(_parent ? SafeDivide(glm::inverse(_parent->Rotation()) * (p - _parent->Position()),
                                          _parent->LossyScale())
                             : p);
}

void Transform::SetRotation(const Quaternion& q) {
    SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * q : q);
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    return Position() + Rotation() * (LossyScale() * local);
}

// Undoes TransformPoint in reverse order: translation, rotation, then scale. An axis with zero
// scale comes back as 0, so its coordinate does not survive the round trip.
Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    return SafeDivide(glm::inverse(Rotation()) * (world - Position()), LossyScale());
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& up) {
    const Vector3 d = worldTarget - Position();
    // The limit is on the squared length: a target within about 1e-6 units gives no usable
    // direction, and the rotation is left as it is.
    if (glm::dot(d, d) > 1e-12f) SetRotation(Quat::LookRotation(d, up));
}

// Invariant: a dirty transform has only dirty descendants (refreshing one refreshes its ancestors
// first), so invalidation stops at the first transform that is already dirty.
void Transform::Invalidate() {
    if (_dirty) return;
    static thread_local std::vector<Transform*> stack;
    stack.clear();
    stack.push_back(this);
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        if (t->_dirty && t != this) continue;
        t->_dirty = true;
        // A transform already dirty was counted when it became so, before anyone could read it.
        ++t->_changeCount;
        // A child already dirty is skipped with its whole subtree, which the invariant says is
        // dirty too.
        for (Transform* child : t->_children)
            if (!child->_dirty) stack.push_back(child);
    }
}

void Transform::Refresh() const {
    if (!_dirty) return;
    static thread_local std::vector<const Transform*> path;
    path.clear();
    // Collects the dirty chain upwards and stops at the first clean ancestor, whose cached values
    // are valid. The loop below then runs from the top down, since each step reads its parent's
    // finished world values.
    for (const Transform* t = this; t && t->_dirty; t = t->_parent) path.push_back(t);
    for (auto it = path.rbegin(); it != path.rend(); ++it) {
        const Transform* t = *it;
        if (const Transform* p = t->_parent) {
            t->_worldRotation = p->_worldRotation * t->_localRotation;
            // Scales multiply axis by axis without regard to rotation, so the skew of a rotated
            // child under an unevenly scaled parent is not represented.
            t->_worldScale = p->_worldScale * t->_localScale;
            t->_worldPosition = p->_worldPosition + p->_worldRotation * (p->_worldScale * t->_localPosition);
        } else {
            t->_worldRotation = t->_localRotation;
            t->_worldScale = t->_localScale;
            t->_worldPosition = t->_localPosition;
        }
        t->_dirty = false;
    }
}

// Only unlinks; it does not invalidate, so a caller that needs fresh world values must do that
// itself.
void Transform::Detach() {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    _parent = nullptr;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == ancestor) return true;
    return false;
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return t;
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
    if (parent == _parent) return;
    if (parent && parent->IsChildOf(this)) {
        Log::Error("A transform cannot become a child of itself or of its own children", gameObject());
        return;
    }
    // Read while the old parent is still linked; after the relinking these values could no longer
    // be derived.
    const Vector3 worldPosition = Position();
    const Quaternion worldRotation = Rotation();
    const Vector3 worldScale = LossyScale();
    GameObject& object = GetGameObject();
    // Taken before the move, so that the end of this method can tell whether the new parent
    // changed the active state.
    const bool wasActive = object.ActiveInHierarchy();

    Detach();
    if (parent) {
        _parent = parent;
        parent->_children.push_back(this);
        Scene* parentScene = parent->GetGameObject().GetScene();
        if (parentScene && parentScene != object.GetScene()) Runtime::Get().MoveToScene(object, *parentScene);
    }
    _dirty = false;  // so that Invalidate below reaches the whole subtree
    if (keepWorldPose) {
        if (_parent) {
            const Quaternion inv = glm::inverse(_parent->Rotation());
            _localRotation = glm::normalize(inv * worldRotation);
            // A world scale of 2 under a parent scale of 4 is stored as 0.5.
            _localScale = SafeDivide(worldScale, _parent->LossyScale());
            _localPosition = SafeDivide(inv * (worldPosition - _parent->Position()), _parent->LossyScale());
        } else {
            _localPosition = worldPosition;
            _localRotation = worldRotation;
            _localScale = worldScale;
        }
    }
    Invalidate();

    object.RefreshActiveInHierarchy();
    const bool nowActive = object.ActiveInHierarchy();
    // The hierarchy calls run only when the state really flipped, and not for a dormant object.
    if (!object._dormant && wasActive != nowActive) {
        if (nowActive) {
            Runtime::Get().ActivateHierarchy(object);
        } else {
            Runtime::Get().DeactivateHierarchy(object);
        }
    }
}

int Transform::SiblingIndex() const {
    if (!_parent) return 0;
    const auto& s = _parent->_children;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& s = _parent->_children;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // The index counts positions with this transform taken out: for A, B, C, moving A to 1 gives
    // B, A, C, and any index above 2 puts it last.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

// Walks one name per level and takes the first child that matches, without going back: if two
// children are named "a" and only the second has a "b", "a/b" finds nothing. An empty path returns
// this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->_children) {
            if (child->GetGameObject().Name() == name) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

}  // namespace seaside
