/*
 * Wraps a callable of matching signature behind one fixed-size value. Each constructor hands its
 * callable to Emplace, which builds it in the buffer or on the heap and points _ops at a table of
 * functions for that exact type; calling, copying, moving and destroying then go through the
 * table. A null _ops means empty, and the assignments must end the old callable before a new one
 * is built in the same buffer.
 */
#pragma once
// Delegate<void(Args...)>: a callable with an identity. Member-function delegates are identified by
// their target object and member function, others by an explicit key, so "unsubscribe the same
// handler" works without keeping the callable around. Small callables are stored inline.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

namespace seaside {

// Identity of a subscription: a target address plus up to two words naming the function.
struct SubscriptionKey {
    const void* target = nullptr;
    std::uintptr_t a = 0;
    std::uintptr_t b = 0;
    bool operator==(const SubscriptionKey&) const = default;

    // A key made of a target alone, for callables subscribed once per target.
    static SubscriptionKey Of(const void* target, std::uintptr_t tag = 0) { return {target, tag, 0}; }
    template <class T, class M>
    static SubscriptionKey Member(const T* target, M member) {
        static_assert(sizeof(M) <= 2 * sizeof(std::uintptr_t), "member pointer too large");
        // Both words start at zero so that bytes a smaller member pointer leaves unfilled still
        // compare equal. A 16-byte member pointer on a 64-bit platform fills a and b.
        SubscriptionKey key{target, 0, 0};
        std::memcpy(&key.a, &member, sizeof(M));
        return key;
    }
};

template <class Signature>
class Delegate;

template <class... Args>
class Delegate<void(Args...)> {
public:
    // 48 bytes with 8-byte pointers: a lambda capturing six pointers stays inline, one capturing
    // seven goes to the heap.
    static constexpr std::size_t InlineSize = 6 * sizeof(void*);

    Delegate() = default;
    // The target is held as a plain pointer, so it must outlive every call.
    template <class T>
    Delegate(T* target, void (T::*member)(Args...)) : _key(SubscriptionKey::Member(target, member)) {
        Emplace([target, member](Args... args) { (target->*member)(std::forward<Args>(args)...); });
    }
    // The key is taken as given: two different callables under one key look the same to code that
    // compares keys.
    template <class F>
    Delegate(SubscriptionKey key, F&& callable) : _key(key) {
        Emplace(std::forward<F>(callable));
    }
    Delegate(void (*function)(Args...)) : _key{nullptr, reinterpret_cast<std::uintptr_t>(function), 0} {
        Emplace([function](Args... args) { function(std::forward<Args>(args)...); });
    }

    Delegate(Delegate&& other) noexcept { MoveFrom(other); }
    Delegate& operator=(Delegate&& other) noexcept {
        if (this != &other) {
            Destroy();
            MoveFrom(other);
        }
        return *this;
    }
    Delegate(const Delegate& other) { CopyFrom(other); }
    Delegate& operator=(const Delegate& other) {
        if (this != &other) {
            Destroy();
            CopyFrom(other);
        }
        return *this;
    }
    ~Delegate() { Destroy(); }

    // An empty delegate ignores the call.
    void operator()(Args... args) const {
        if (_ops) _ops->invoke(Storage(), std::forward<Args>(args)...);
    }
    explicit operator bool() const { return _ops != nullptr; }
    const SubscriptionKey& Key() const { return _key; }

private:
    struct Ops {
        void (*invoke)(void*, Args&&...);
        void (*destroy)(void*);
        void (*copy)(const void*, void*);  // placement-copies into raw storage
        void (*move)(void*, void*);
        bool onHeap;
    };

    template <class F>
    void Emplace(F&& callable) {
        using Fn = std::decay_t<F>;
        // One table exists per stored callable type and is static, so a delegate needs only a
        // pointer to it.
        static const Ops ops{
            [](void* s, Args&&... args) { (*Get<Fn, Fits<Fn>>(s))(std::forward<Args>(args)...); },
            [](void* s) {
                if constexpr (Fits<Fn>) {
                    Get<Fn, Fits<Fn>>(s)->~Fn();
                } else {
                    delete Get<Fn, Fits<Fn>>(s);
                }
            },
            [](const void* from, void* to) {
                const Fn* src = Get<Fn, Fits<Fn>>(const_cast<void*>(from));
                if constexpr (Fits<Fn>) {
                    new (to) Fn(*src);
                } else {
                    *static_cast<Fn**>(to) = new Fn(*src);
                }
            },
            [](void* from, void* to) {
                // An inline callable is rebuilt in the new buffer and the old one ends here; a
                // heap one just changes hands. Either way the source must not destroy it again,
                // which is why MoveFrom clears the source's _ops.
                if constexpr (Fits<Fn>) {
                    Fn* src = Get<Fn, Fits<Fn>>(from);
                    new (to) Fn(std::move(*src));
                    src->~Fn();
                } else {
                    *static_cast<Fn**>(to) = *static_cast<Fn**>(from);
                }
            },
            !Fits<Fn>};
        if constexpr (Fits<Fn>) {
            new (Storage()) Fn(std::forward<F>(callable));
        } else {
            *static_cast<Fn**>(Storage()) = new Fn(std::forward<F>(callable));
        }
        // Set last, because a non-null _ops says that the storage holds a live callable.
        _ops = &ops;
    }

    // The no-throw move is required because Delegate's own move is noexcept. A callable whose move
    // may throw goes to the heap, where moving copies only a pointer.
    template <class Fn>
    static constexpr bool Fits = sizeof(Fn) <= InlineSize && alignof(Fn) <= alignof(std::max_align_t) &&
                                 std::is_nothrow_move_constructible_v<Fn>;

    template <class Fn, bool Inline>
    static Fn* Get(void* storage) {
        if constexpr (Inline) {
            return std::launder(static_cast<Fn*>(storage));
        } else {
            return *static_cast<Fn**>(storage);
        }
    }

    void* Storage() const { return const_cast<void*>(static_cast<const void*>(&_storage)); }
    void Destroy() {
        if (_ops) _ops->destroy(Storage());
        _ops = nullptr;
    }
    // Expects no live callable in this delegate. The source ends up empty but keeps its key.
    void MoveFrom(Delegate& other) {
        _key = other._key;
        _ops = other._ops;
        if (_ops) _ops->move(other.Storage(), Storage());
        other._ops = nullptr;
    }
    void CopyFrom(const Delegate& other) {
        _key = other._key;
        _ops = other._ops;
        if (_ops) _ops->copy(other.Storage(), Storage());
    }

    SubscriptionKey _key;
    const Ops* _ops = nullptr;
    alignas(std::max_align_t) unsigned char _storage[InlineSize];
};

}  // namespace seaside
