#pragma once
// Timed routines: C++20 coroutines started on a component and owned by its object.
//
//   Routine Blink() { while (true) { co_await WaitForSeconds(0.5f); Toggle(); } }
//   RoutineHandle h = StartRoutine(Blink());
//
// Waits: WaitForSeconds (game time), WaitForSecondsRealtime, NextFrame, EndOfFrame, NextFixedStep,
// WaitUntil(pred), WaitWhile(pred), WaitFor(x) for anything with IsDone() (tweens, background
// writes), and another routine's handle. Coroutine frames come from a recycling pool, and waiting
// registers no heap storage, so resuming never allocates.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <type_traits>
#include <utility>

namespace seaside {

class Component;

enum class WaitKind : std::uint8_t {
    None,
    NextFrame,
    Seconds,
    SecondsRealtime,
    EndOfFrame,
    FixedStep,
    Condition,
};

// A condition polled once per frame in the routine phase.
struct WaitCondition {
    bool (*test)(const void* data) = nullptr;
    const void* data = nullptr;
};

struct RoutineHandle {
    std::uint32_t slot = 0;  // 0: no routine
    std::uint32_t generation = 0;
    explicit operator bool() const { return slot != 0; }
    bool operator==(const RoutineHandle&) const = default;
    // True while the routine has neither finished nor been stopped.
    bool IsRunning() const;
};

struct WaitRequest {
    WaitKind kind = WaitKind::None;
    double seconds = 0;
    WaitCondition condition;
};

namespace detail {
void* AllocateRoutineFrame(std::size_t size);
void FreeRoutineFrame(void* frame, std::size_t size);
}  // namespace detail

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct Awaiter {
        WaitRequest request;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle h) noexcept { h.promise().wait = request; }
        void await_resume() const noexcept {}
    };

    struct promise_type {
        WaitRequest wait;
        bool finished = false;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept {
            finished = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception();

        template <class W>
        Awaiter await_transform(W&& wait) {
            // The awaitable lives in the coroutine frame until the wait ends: waits may point at it.
            return Awaiter{ToWaitRequest(static_cast<std::remove_reference_t<W>&>(wait))};
        }

        static void* operator new(std::size_t size) { return detail::AllocateRoutineFrame(size); }
        static void operator delete(void* frame, std::size_t size) { detail::FreeRoutineFrame(frame, size); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (_handle) _handle.destroy();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    Handle Release() { return std::exchange(_handle, {}); }

private:
    explicit Routine(Handle h) : _handle(h) {}
    Handle _handle;
};

// --- waits -----------------------------------------------------------------------------------

struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
};
struct WaitForSecondsRealtime {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
};
struct NextFrame {};
struct EndOfFrame {};
struct NextFixedStep {};

template <class F>
struct WaitUntil {
    F predicate;
    explicit WaitUntil(F p) : predicate(std::move(p)) {}
};
template <class F>
struct WaitWhile {
    F predicate;
    explicit WaitWhile(F p) : predicate(std::move(p)) {}
};

// Waits until target.IsDone() holds; the target must outlive the wait.
template <class T>
struct WaitFor {
    const T* target;
    explicit WaitFor(const T& t) : target(&t) {}
};

inline WaitRequest ToWaitRequest(WaitRequest r) { return r; }
inline WaitRequest ToWaitRequest(const WaitForSeconds& w) { return {WaitKind::Seconds, w.seconds, {}}; }
inline WaitRequest ToWaitRequest(const WaitForSecondsRealtime& w) { return {WaitKind::SecondsRealtime, w.seconds, {}}; }
inline WaitRequest ToWaitRequest(NextFrame) { return {WaitKind::NextFrame, 0, {}}; }
inline WaitRequest ToWaitRequest(EndOfFrame) { return {WaitKind::EndOfFrame, 0, {}}; }
inline WaitRequest ToWaitRequest(NextFixedStep) { return {WaitKind::FixedStep, 0, {}}; }
inline WaitRequest ToWaitRequest(const WaitCondition& c) { return {WaitKind::Condition, 0, c}; }
template <class F>
WaitRequest ToWaitRequest(WaitUntil<F>& w) {
    return {WaitKind::Condition, 0, {[](const void* d) { return static_cast<bool>((*static_cast<const WaitUntil<F>*>(d)).predicate()); }, &w}};
}
template <class F>
WaitRequest ToWaitRequest(WaitWhile<F>& w) {
    return {WaitKind::Condition, 0, {[](const void* d) { return !static_cast<bool>((*static_cast<const WaitWhile<F>*>(d)).predicate()); }, &w}};
}
template <class T>
WaitRequest ToWaitRequest(const WaitFor<T>& w) {
    return {WaitKind::Condition, 0, {[](const void* d) { return static_cast<const T*>(d)->IsDone(); }, w.target}};
}
WaitRequest ToWaitRequest(const RoutineHandle& other);

}  // namespace seaside
