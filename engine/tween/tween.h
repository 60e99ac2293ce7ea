#pragma once
// Tween and Sequence: small value handles (slot + generation) to animations run by the tweening
// facility (tweening.h, tweens.h). A handle stays safe after its tween is gone: a killed tween is
// simply inactive and every operation on it does nothing.
//
//   Tweens::Move(transform, {0, 2, 0}, 0.5f).SetEase(Ease::OutBack).OnComplete([this] { Land(); });
//
// Setters return the handle, so they chain. Callbacks run in this order when a tween ends:
// OnUpdate (the last step), OnStepComplete (the last loop), OnComplete, then OnKill when the tween
// is killed on completion (auto-kill, the default).
#include <concepts>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "engine/core/delegate.h"
#include "engine/core/object.h"
#include "engine/easing/ease.h"
#include "engine/math/animation_curve.h"
#include "engine/tween/tween_types.h"

namespace seaside {

using TweenCallback = Delegate<void()>;

struct TweenId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 never names a live tween
    bool operator==(const TweenId&) const = default;
};

enum class TweenCallbackSlot : std::uint8_t { Complete, Kill, Update, StepComplete };

template <class Self>
class TweenHandle {
public:
    TweenId Id() const { return _id; }
    bool operator==(const TweenHandle& other) const { return _id == other._id; }

    // --- settings (fluent) ---------------------------------------------------------------------
    // overshoot: Back overshoot or Elastic amplitude; period: Elastic period (Easing::UseDefault).
    Self SetEase(Ease ease, float overshoot = Easing::UseDefault, float period = Easing::UseDefault) const;
    // Eases by an authored curve over its key range (the curve's value 0 … 1 is start … end).
    Self SetEase(const AnimationCurve& curve) const;
    Self SetDelay(float seconds) const;
    // loops: number of plays, -1 for endless.
    Self SetLoops(int loops, LoopType type = LoopType::Restart) const;
    // The end value is an offset from the start value captured when the tween starts.
    Self SetRelative(bool relative = true) const;
    // Plays from the given value to the current one (relative: from current + given).
    Self From(bool relative = false) const;
    // Realtime tweens advance by unscaled time and ignore the time scale.
    Self SetUpdate(bool realtime) const;
    // Its own speed: the frame's delta time (scaled or real) is multiplied by this, delay included.
    // 0 holds it still; negative or non-finite values are refused (logged).
    Self SetTimeScale(float scale) const;
    // Off: the tween stays alive when complete, for Restart; kill it yourself when done with it.
    Self SetAutoKill(bool autoKill) const;
    // Ties a float tween, delayed call or sequence to an object: it dies silently once that object
    // is destroyed, and Tweening::Kill(object) finds it. Tweens of a transform, UI element or
    // material already have that object as their target (refused with a warning).
    Self SetTarget(const Object& target) const;

    // --- callbacks (one of each kind; setting one replaces the previous) --------------------------
    Self OnComplete(TweenCallback callback) const {
        return SetCallback(TweenCallbackSlot::Complete, std::move(callback));
    }
    Self OnKill(TweenCallback callback) const {
        return SetCallback(TweenCallbackSlot::Kill, std::move(callback));
    }
    Self OnUpdate(TweenCallback callback) const {
        return SetCallback(TweenCallbackSlot::Update, std::move(callback));
    }
    Self OnStepComplete(TweenCallback callback) const {
        return SetCallback(TweenCallbackSlot::StepComplete, std::move(callback));
    }
    template <class F>
    requires(std::invocable<F&> && !std::is_convertible_v<F, TweenCallback>) Self OnComplete(F&& f)
    const { return OnComplete(TweenCallback(SubscriptionKey{}, std::forward<F>(f))); }
    template <class F>
    requires(std::invocable<F&> && !std::is_convertible_v<F, TweenCallback>) Self OnKill(F&& f)
    const { return OnKill(TweenCallback(SubscriptionKey{}, std::forward<F>(f))); }
    template <class F>
    requires(std::invocable<F&> && !std::is_convertible_v<F, TweenCallback>) Self OnUpdate(F&& f)
    const { return OnUpdate(TweenCallback(SubscriptionKey{}, std::forward<F>(f))); }
    template <class F>
    requires(std::invocable<F&> && !std::is_convertible_v<F, TweenCallback>) Self OnStepComplete(F&& f)
    const { return OnStepComplete(TweenCallback(SubscriptionKey{}, std::forward<F>(f))); }
    template <class T>
    Self OnComplete(T* target, void (T::*member)()) const {
        return OnComplete(TweenCallback(target, member));
    }
    template <class T>
    Self OnKill(T* target, void (T::*member)()) const {
        return OnKill(TweenCallback(target, member));
    }

    // --- control (nested tweens are controlled through their sequence) ---------------------------
    Self Play() const;
    Self Pause() const;
    // Turns the tween around where it is and plays it toward its other end. Played backwards it
    // runs no completion callbacks and stops at its start, alive and paused (Reverse or Restart it
    // from there); a completed tween kept alive plays back from its end.
    Self Reverse() const;
    // Back to the start values and playing again (forward); also replays a completed tween kept alive.
    Self Restart(bool includeDelay = true) const;
    // Back to the start values, paused.
    Self Rewind() const;
    // Jumps to a position (seconds from the start, loops included, delay excluded). Reaching the
    // end completes the tween.
    Self Goto(float seconds, bool andPlay = false) const;
    // Jumps to the end: OnStepComplete, OnComplete, then OnKill with auto-kill. Endless tweens ignore it.
    void Complete() const;
    // Kills the tween (OnKill); complete first jumps to the end as Complete() does.
    void Kill(bool complete = false) const;

    // --- state -----------------------------------------------------------------------------------
    bool IsActive() const;    // alive: not killed
    bool IsPlaying() const;   // alive, playing and not yet complete
    bool IsComplete() const;  // alive and at its end (kept by SetAutoKill(false))
    bool IsDone() const { return !IsActive() || IsComplete(); }  // completed or killed: for WaitFor
    bool IsBackwards() const;  // reversed: playing toward its start
    float TimeScale() const;   // 1 unless set
    float Elapsed(bool includeLoops = true) const;
    float Duration(bool includeLoops = false) const;  // endless loops: -1 with includeLoops
    int CompletedLoops() const;

protected:
    TweenHandle() = default;
    explicit TweenHandle(TweenId id) : _id(id) {}
    Self SetCallback(TweenCallbackSlot slot, TweenCallback callback) const;
    Self Me() const { return Self(_id); }

    TweenId _id;
};

class Tween : public TweenHandle<Tween> {
public:
    Tween() = default;
    explicit Tween(TweenId id) : TweenHandle(id) {}
};

// A timeline of tweens, intervals and callbacks played as one tween. Build it before it starts
// (it starts on the next update, like any tween); a tween added to it is controlled by it from then on.
class Sequence : public TweenHandle<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(TweenId id) : TweenHandle(id) {}
    operator Tween() const { return Tween(_id); }  // NOLINT: a sequence is a tween

    Sequence Append(Tween tween) const;                   // at the current end
    Sequence Join(Tween tween) const;                     // with the previously added tween
    Sequence Insert(float atSeconds, Tween tween) const;  // at a position (may extend the end)
    Sequence Prepend(Tween tween) const;                  // at the start, pushing everything later
    Sequence AppendInterval(float seconds) const;
    Sequence PrependInterval(float seconds) const;
    Sequence AppendCallback(TweenCallback callback) const;
    Sequence InsertCallback(float atSeconds, TweenCallback callback) const;
    template <class F>
    requires(std::invocable<F&> && !std::is_convertible_v<F, TweenCallback>) Sequence AppendCallback(F&& f)
    const { return AppendCallback(TweenCallback(SubscriptionKey{}, std::forward<F>(f))); }
    template <class F>
    requires(std::invocable<F&> && !std::is_convertible_v<F, TweenCallback>) Sequence
        InsertCallback(float atSeconds, F&& f)
    const { return InsertCallback(atSeconds, TweenCallback(SubscriptionKey{}, std::forward<F>(f))); }
};

extern template class TweenHandle<Tween>;
extern template class TweenHandle<Sequence>;

}  // namespace seaside
