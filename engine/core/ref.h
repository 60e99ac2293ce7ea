#pragma once
// Ref<T>: a handle to an object, component, data asset or interface implemented by one. It reads
// as empty once its target has been destroyed, so it can never dangle.
#include <cstddef>
#include <functional>
#include <type_traits>

#include "engine/core/object.h"

namespace seaside {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        Reset(other.Get());
    }

    // The target, or nullptr when there is none or it was destroyed.
    T* Get() const { return _ptr && Object::IsAlive(_id) ? _ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    ObjectId Id() const { return _id; }

    void Reset(T* target = nullptr) {
        _ptr = target;
        if (!target) {
            _id = {};
            return;
        }
        const Object* object;
        if constexpr (std::is_base_of_v<Object, T>) {
            object = target;
        } else {
            object = dynamic_cast<const Object*>(target);
        }
        _id = object ? object->Id() : ObjectId{};
        if (!object) _ptr = nullptr;
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return static_cast<const void*>(AsObject(Get())) == static_cast<const void*>(Ref<U>::AsObject(other.Get()));
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* other) const { return Get() == other; }

    template <class U>
    static const Object* AsObject(const U* p) {
        if (!p) return nullptr;
        if constexpr (std::is_base_of_v<Object, U>) {
            return p;
        } else {
            return dynamic_cast<const Object*>(p);
        }
    }

private:
    T* _ptr = nullptr;
    ObjectId _id;
};

// Presence test used by game code: a destroyed object counts as none.
template <class T>
bool IsAlive(const Ref<T>& ref) {
    return static_cast<bool>(ref);
}

}  // namespace seaside

template <class T>
struct std::hash<seaside::Ref<T>> {
    std::size_t operator()(const seaside::Ref<T>& r) const noexcept {
        return std::hash<std::uint64_t>()((std::uint64_t(r.Id().slot) << 32) | r.Id().generation);
    }
};
