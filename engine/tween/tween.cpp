/*
 * Implements the chainable tween and sequence handles. A handle is used here only through its id,
 * which each call passes to the one TweenEngine, so copies of a handle act on the same tween.
 * Simple options are written straight to the node that Find returns, while playback, curves,
 * callbacks and sequence building are forwarded to the engine. When Find yields null, the setters
 * that use it change nothing and still return the handle, and the queries answer with a neutral
 * value.
 */
#include "engine/tween/tween.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/tween/tween_engine.h"

namespace seaside {
namespace {
TweenEngine& Engine() {
    return TweenEngine::Get();
}
}  // namespace

template <class Self>
Self TweenHandle<Self>::SetEase(Ease ease, float overshoot, float period) const {
    if (TweenNode* n = Engine().Find(_id)) {
        n->ease = ease == Ease::Custom ? Ease::Linear : ease;  // a curve is set with SetEase(curve)
        // Both are stored unresolved; a negative value is what Easing::Evaluate replaces with the
        // ease's own default.
        n->overshoot = overshoot;
        n->period = period;
    }
    return Me();
}

template <class Self>
Self TweenHandle<Self>::SetEase(const AnimationCurve& curve) const {
    Engine().SetCurve(_id, curve);
    return Me();
}

template <class Self>
Self TweenHandle<Self>::SetDelay(float seconds) const {
    // The null test must come first, since the nesting check takes the node by reference. NaN
    // would pass through std::max unchanged, so non-finite delays become 0 before the clamp.
    TweenNode* n = Engine().Find(_id);
    if (n && !Engine().RefuseIfNested(*n, "SetDelay"))
        n->SetDelay(std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0.0f);
    return Me();
}

template <class Self>
Self TweenHandle<Self>::SetLoops(int loops, LoopType type) const {
    TweenNode* n = Engine().Find(_id);
    if (n && !Engine().RefuseIfNested(*n, "SetLoops")) {
        // Every negative count becomes -1, the endless marker that Duration tests for, and 0
        // becomes 1: -5 gives -1, 0 gives 1, 3 stays 3.
        n->loops = loops < 0 ? -1 : std::max(loops, 1);
        n->SetLoopType(type);
    }
    return Me();
}

template <class Self>
Self TweenHandle<Self>::SetRelative(bool relative) const {
    // Ignored without a message once the tween has started.
    TweenNode* n = Engine().Find(_id);
    if (n && !n->Has(TweenFlag::Started)) n->Set(TweenFlag::Relative, relative);
    return Me();
}

template <class Self>
Self TweenHandle<Self>::From(bool relative) const {
    TweenNode* n = Engine().Find(_id);
    if (n && !n->Has(TweenFlag::Started)) {
        n->flags |= TweenFlag::From;
        // Overwrites the flag either way, so From(false) undoes an earlier SetRelative(true), and
        // a later SetRelative wins over this.
        n->Set(TweenFlag::Relative, relative);
    }
    return Me();
}

template <class Self>
Self TweenHandle<Self>::SetUpdate(bool realtime) const {
    // Unlike SetRelative and From, this has no Started test, so the clock can be switched while
    // the tween runs.
    if (TweenNode* n = Engine().Find(_id)) n->Set(TweenFlag::Realtime, realtime);
    return Me();
}

template <class Self>
Self TweenHandle<Self>::SetAutoKill(bool autoKill) const {
    if (TweenNode* n = Engine().Find(_id)) n->Set(TweenFlag::AutoKill, autoKill);
    return Me();
}

template <class Self>
Self TweenHandle<Self>::SetTarget(const Object& target) const {
    TweenNode* n = Engine().Find(_id);
    if (!n) return Me();
    // Only these three kinds accept a target chosen by the caller. A kind added to TweenKind
    // counts as animating an object until it is listed here.
    const bool drivesAnObject =
        n->kind != TweenKind::Float && n->kind != TweenKind::Empty && n->kind != TweenKind::Sequence;
    if (drivesAnObject) {
        // Its target is the object it animates: that is what keeps it from touching a destroyed one.
        Log::Warning("SetTarget ignored: this tween's target is the object it animates", &target);
        return Me();
    }
    Engine().SetTarget(_id, target.Id());
    return Me();
}

template <class Self>
Self TweenHandle<Self>::SetTimeScale(float scale) const {
    Engine().SetTimeScale(_id, scale);
    return Me();
}

template <class Self>
Self TweenHandle<Self>::SetCallback(TweenCallbackSlot slot, TweenCallback callback) const {
    Engine().SetCallback(_id, slot, std::move(callback));
    return Me();
}

template <class Self>
Self TweenHandle<Self>::Play() const {
    Engine().Play(_id);
    return Me();
}

template <class Self>
Self TweenHandle<Self>::Pause() const {
    Engine().Pause(_id);
    return Me();
}

template <class Self>
Self TweenHandle<Self>::Reverse() const {
    Engine().Reverse(_id);
    return Me();
}

template <class Self>
Self TweenHandle<Self>::Restart(bool includeDelay) const {
    // Shares one engine call with Rewind, which always includes the delay and passes false as the
    // last argument.
    Engine().Restart(_id, includeDelay, true);
    return Me();
}

template <class Self>
Self TweenHandle<Self>::Rewind() const {
    Engine().Restart(_id, true, false);
    return Me();
}

template <class Self>
Self TweenHandle<Self>::Goto(float seconds, bool andPlay) const {
    Engine().Goto(_id, seconds, andPlay);
    return Me();
}

// Returns nothing, as does Kill, so either one ends a call chain.
template <class Self>
void TweenHandle<Self>::Complete() const {
    Engine().Complete(_id);
}

template <class Self>
void TweenHandle<Self>::Kill(bool complete) const {
    Engine().Kill(_id, complete);
}

template <class Self>
bool TweenHandle<Self>::IsActive() const {
    return Engine().Find(_id) != nullptr;
}

template <class Self>
bool TweenHandle<Self>::IsPlaying() const {
    return Engine().IsPlaying(_id);
}

template <class Self>
bool TweenHandle<Self>::IsComplete() const {
    // An id that is no longer found also gives false, so false alone does not mean the tween is
    // still running; IsActive tells the two apart.
    const TweenNode* n = Engine().Find(_id);
    return n && n->Has(TweenFlag::Complete);
}

template <class Self>
bool TweenHandle<Self>::IsBackwards() const {
    const TweenNode* n = Engine().Find(_id);
    return n && n->Has(TweenFlag::Backwards);
}

template <class Self>
float TweenHandle<Self>::TimeScale() const {
    const TweenNode* n = Engine().Find(_id);
    return n ? n->timeScale : 1.0f;
}

template <class Self>
float TweenHandle<Self>::Elapsed(bool includeLoops) const {
    const TweenNode* n = Engine().Find(_id);
    if (!n) return 0.0f;
    // Without loops, the time of finished loops is taken off: 5 s elapsed at a duration of 2 s
    // with 2 completed loops gives 1 s.
    return includeLoops ? n->elapsed : n->elapsed - static_cast<float>(n->completedLoops) * n->duration;
}

template <class Self>
float TweenHandle<Self>::Duration(bool includeLoops) const {
    const TweenNode* n = Engine().Find(_id);
    if (!n) return 0.0f;
    if (!includeLoops) return n->duration;
    // Endless tweens report -1, so test for it before doing arithmetic with the total. Three loops
    // of 2 s give 6.
    return n->loops < 0 ? -1.0f : n->duration * static_cast<float>(n->loops);
}

template <class Self>
int TweenHandle<Self>::CompletedLoops() const {
    const TweenNode* n = Engine().Find(_id);
    return n ? n->completedLoops : 0;
}

// The member bodies live in this source file, so other files can link only against the handle
// types instantiated here; a new one needs its own line.
template class TweenHandle<Tween>;
template class TweenHandle<Sequence>;

// --- sequence building ----------------------------------------------------------------------------------

Sequence Sequence::Append(Tween tween) const {
    // The two flags choose the placement: false, true here; true, false in Join; both false in
    // Insert, the only one of the three that passes on a time from the caller.
    Engine().Insert(_id, 0.0f, tween.Id(), false, true);
    return *this;
}

Sequence Sequence::Join(Tween tween) const {
    Engine().Insert(_id, 0.0f, tween.Id(), true, false);
    return *this;
}

Sequence Sequence::Insert(float atSeconds, Tween tween) const {
    Engine().Insert(_id, atSeconds, tween.Id(), false, false);
    return *this;
}

Sequence Sequence::Prepend(Tween tween) const {
    Engine().Prepend(_id, tween.Id());
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    Engine().AppendInterval(_id, seconds);
    return *this;
}

Sequence Sequence::PrependInterval(float seconds) const {
    Engine().PrependInterval(_id, seconds);
    return *this;
}

Sequence Sequence::AppendCallback(TweenCallback callback) const {
    // The last flag separates the two callback forms: true appends, while InsertCallback passes
    // false along with the caller's time.
    Engine().InsertCallback(_id, 0.0f, std::move(callback), true);
    return *this;
}

Sequence Sequence::InsertCallback(float atSeconds, TweenCallback callback) const {
    Engine().InsertCallback(_id, atSeconds, std::move(callback), false);
    return *this;
}

}  // namespace seaside
