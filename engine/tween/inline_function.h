#pragma once
// InlineFunction<R(Args...)>: a callable kept entirely inside the object (no heap), for the
// getters and setters that tweens call every frame. It takes trivially copyable callables up to
// Capacity bytes: function pointers and lambdas capturing pointers, references or small values.
// A larger or non-trivial callable fails to compile, so a tween can never allocate for it.
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace seaside {

template <class Signature, std::size_t Capacity = 32>
class InlineFunction;

template <class R, class... Args, std::size_t Capacity>
class InlineFunction<R(Args...), Capacity> {
public:
    InlineFunction() = default;

    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, InlineFunction> &&
             std::is_invocable_r_v<R, std::decay_t<F>&, Args...>)
        InlineFunction(F&& callable) {  // NOLINT: implicit on purpose, like std::function
        using Fn = std::decay_t<F>;
        static_assert(sizeof(Fn) <= Capacity, "callable too large for InlineFunction: capture less");
        static_assert(alignof(Fn) <= alignof(void*), "callable over-aligned for InlineFunction");
        static_assert(
            std::is_trivially_copyable_v<Fn> && std::is_trivially_destructible_v<Fn>,
            "InlineFunction takes trivially copyable callables only (capture pointers or plain values)");
        ::new (static_cast<void*>(_storage)) Fn(std::forward<F>(callable));
        _invoke = [](void* storage, Args... args) -> R {
            return (*std::launder(static_cast<Fn*>(storage)))(std::forward<Args>(args)...);
        };
    }

    R operator()(Args... args) const {
        return _invoke(const_cast<unsigned char*>(_storage), std::forward<Args>(args)...);
    }
    explicit operator bool() const { return _invoke != nullptr; }

private:
    R (*_invoke)(void*, Args...) = nullptr;
    alignas(void*) unsigned char _storage[Capacity];
};

}  // namespace seaside
