/*
 * Advances the running tweens once per update, moves tweens and sequences to given times, and
 * serves the handle operations. A node lives either in the packed running array or at home in its
 * slot's record, and _slots says which; Update walks the array and parks paused and nested nodes
 * at home. Two short paths take the plain steps, and the rest goes through UpdateRoot to GotoNode,
 * which applies values and runs callbacks. Callbacks may kill tweens, so generations are compared
 * after them, and a killed slot is only queued until FlushFrees releases it.
 */
#include "engine/tween/tween_engine.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/tween_apply.h"

namespace seaside {
namespace {

// Floating time accumulates rounding: a position this close to the end counts as the end.
bool AtOrPast(float position, float end) {
    // The tolerance is fixed for ends up to 1 and grows with longer ones: for an end of 100 it is
    // 0.001, so 99.9995 counts as reached.
    return position >= end - 1e-5f * std::max(1.0f, end);
}

}  // namespace

// --- running and waiting --------------------------------------------------------------------------

void TweenEngine::MarkPlaying(std::uint32_t slot, TweenNode& n) {
    n.flags |= TweenFlag::Playing;
    // A node still in the running array needs only the flag, even if it was paused a moment ago,
    // because the next walk finds it there. A node at home is queued instead of moved, so
    // references to it stay good for the rest of the current operation.
    if (_slots[slot].where != AtHome || n.Has(TweenFlag::ResumeQueued)) return;
    n.flags |= TweenFlag::ResumeQueued;
    _resumeQueue.push_back(slot);
}

// Waiting nodes played again join the end of the running ones (inside Update, before the walk).
void TweenEngine::ResumeQueued() {
    for (std::uint32_t slot : _resumeQueue) {
        // Since it was queued, the node may have been killed or may already have a running
        // position.
        if (_slots[slot].where != AtHome) continue;
        TweenNode& n = _records[slot].home;
        n.flags &= ~TweenFlag::ResumeQueued;
        // Paused or nested in the meantime: the node stays at home. Its queued flag is already
        // clear, so a later Play can queue it again.
        if (n.state != NodeState::Alive || n.parent != 0 || !n.Has(TweenFlag::Playing)) continue;
        const std::uint32_t position = TakeRunningPosition();
        _running[position] = n;
        _slots[slot].where = position;
    }
    _resumeQueue.clear();
}

void TweenEngine::Park(TweenNode& n) {
    // The old copy in the running array is simply left behind; the walk overwrites it or cuts it
    // off when it sets the new count.
    _records[n.slot].home = n;
    _slots[n.slot].where = AtHome;
}

void TweenEngine::MoveRunning(TweenNode& n, std::uint32_t to) {
    // The position must be free. During the walk it is, because kept never passes the index being
    // visited. Afterwards n still refers to the old copy.
    _slots[n.slot].where = to;
    _running[to] = n;
}

// --- stepping -----------------------------------------------------------------------------------------

[[gnu::always_inline]] inline void TweenEngine::Start(std::uint32_t slot, TweenNode& n) {
    constexpr std::uint32_t plain = TweenFlag::HasGetter | TweenFlag::Relative | TweenFlag::From;
    // The masked comparison also rules out Relative and From, whose ends still have to be settled
    // by CaptureStartValues.
    if (n.kind == TweenKind::Float && (n.flags & plain) == TweenFlag::HasGetter && _getters[slot]) {
        n.payload.f.from = _getters[slot]();  // the frequent case, without the general switch
    } else {
        CaptureStartValues(n, n.Has(TweenFlag::HasGetter) ? &_getters[slot] : nullptr);
    }
    // Restart leaves this flag set, so a replay uses the start values captured the first time
    // instead of reading the target again.
    n.flags |= TweenFlag::Started;
}

[[gnu::always_inline]] inline float TweenEngine::EasedProgress(const TweenNode& n, float t) {
    switch (n.ease) {  // the frequent ones inline
        case Ease::Linear:
            return t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InQuad:
            return t * t;
        case Ease::Custom: {
            const AnimationCurve& curve = ColdOf(n.slot).curve;
            const auto& keys = curve.Keys();
            if (keys.empty()) return t;
            // Stretches t over the curve's own key range: with keys from 0.5 to 2.5, t = 0.25
            // evaluates the curve at 1.0.
            return curve.Evaluate(keys.front().time + t * (keys.back().time - keys.front().time));
        }
        default:
            return Easing::Evaluate(n.ease, t, n.overshoot, n.period);
    }
}

[[gnu::always_inline]] inline void TweenEngine::Apply(TweenNode& n, int cycle, float cycleTime) {
    // A tween without length is at its end at once, which also keeps its reciprocal out of the
    // calculation.
    float t = n.duration > 0.0f ? std::clamp(cycleTime * n.inverseDuration, 0.0f, 1.0f) : 1.0f;
    if (cycleTime >= n.duration) t = 1.0f;  // exactly the end, whatever the reciprocal's rounding
    // Mirroring before the ease makes odd Yoyo loops retrace the same curve: 0.5 s into a 2 s loop
    // is t = 0.25 on the way out and 0.75 on the way back.
    if (n.loopType == LoopType::Yoyo && (cycle & 1)) t = 1.0f - t;
    const float eased = EasedProgress(n, t);
    const int increment = n.loopType == LoopType::Incremental ? cycle : 0;
    if (n.kind == TweenKind::Float) {
        FloatData& f = n.payload.f;
        f.setter(Mix(f.from, f.to, eased) + static_cast<float>(increment) * (f.to - f.from));
    } else {
        ApplyValue(n, eased, increment);
    }
}

// The bookkeeping of a kill: the node's handles die now; the node stays readable where it is until
// the next walk or flush, and its slot is freed by FlushFrees.
[[gnu::always_inline]] inline void TweenEngine::Retire(std::uint32_t slot, TweenNode& n, std::uint32_t timeline) {
    n.state = NodeState::Dead;
    n.flags &= ~TweenFlag::Playing;  // the walk's fast path looks at flags alone
    if (_slots[slot].where != AtHome) ++_deadRunning;
    _slots[slot].where = Unused;
    // The new generation makes the existing handles stale. Zero is skipped on wrap-around because
    // it never names a live tween.
    if (++_slots[slot].generation == 0) _slots[slot].generation = 1;
    if (n.target.slot != 0) _targets.Unlink(slot);
    if (timeline != Unused) {
        --_aliveSequences;
    } else {
        --_aliveTweens;
    }
    // Records which callbacks were set, so that FlushFrees resets those and need not touch the
    // cold data of a tween that had none.
    _pendingFree.push_back({slot, timeline, n.flags & TweenFlag::Cold});
}

// The common step, kept small enough to inline: a started tween playing forward inside its current
// loop with nothing to report. Anything else (start, delay, loop ends, callbacks) takes UpdateRoot.
[[gnu::always_inline]] inline bool TweenEngine::StepWithinLoop(TweenNode& n, float dt) {
    constexpr std::uint32_t mask = TweenFlag::Started | TweenFlag::Playing | TweenFlag::Complete |
                                   TweenFlag::HasUpdate | TweenFlag::Backwards | TweenFlag::Waiting |
                                   TweenFlag::Timeline;
    // One comparison checks that Started and Playing are set and that the other flags in the mask
    // are clear.
    if ((n.flags & mask) != (TweenFlag::Started | TweenFlag::Playing)) return false;
    const float step = dt * n.timeScale;
    const float position = n.elapsed + step;
    // Written as a negation so that a NaN step is turned away too, along with frozen time.
    // Reaching loopLimit needs loop bookkeeping, which this path does not do.
    if (!(step > 0.0f) || position >= n.loopLimit) return false;
    if (n.target.slot != 0 && !Object::IsAlive(n.target)) return false;
    n.elapsed = position;
    // Rounding can put the position slightly before loopStart; the max keeps t from going below
    // zero.
    float t = std::max((position - n.loopStart) * n.inverseDuration, 0.0f);
    if (n.Has(TweenFlag::Mirrored)) t = 1.0f - t;
    const float eased = EasedProgress(n, t);
    const int increment = n.Has(TweenFlag::Incremental) ? n.completedLoops : 0;
    if (n.kind == TweenKind::Float) {
        // Inside the loop, so neither end needs to land exactly (Apply takes care of the ends).
        const FloatData& f = n.payload.f;
        // The increment joins the eased progress before scaling: from 10 to 20 at eased 0.5 in
        // loop 2 gives 10 + 10 * 2.5 = 35.
        f.setter(f.from + (f.to - f.from) * (eased + static_cast<float>(increment)));
    } else {
        ApplyValue(n, eased, increment);
    }
    return true;
}

// The other common step, under churn: a tween with nothing to report (no callbacks) whose step
// reaches its end. It starts if it has not, lands on its end value and is killed, as the full path
// would do. Anything else (delays, loops still to go, callbacks, sequences) takes UpdateRoot.
[[gnu::always_inline]] inline bool TweenEngine::StepToQuietEnd(TweenNode& n, float dt) {
    constexpr std::uint32_t mask = TweenFlag::Playing | TweenFlag::Complete | TweenFlag::AutoKill |
                                   TweenFlag::Backwards | TweenFlag::Waiting | TweenFlag::Timeline |
                                   TweenFlag::Cold;
    // A nested tween is moved by its sequence, and an endless one has no end to reach.
    if ((n.flags & mask) != (TweenFlag::Playing | TweenFlag::AutoKill) || n.parent != 0 || n.loops < 1)
        return false;
    const float step = dt * n.timeScale;
    const float full = n.duration * static_cast<float>(n.loops);
    if (!(step > 0.0f) || !AtOrPast(n.elapsed + step, full)) return false;
    if (n.target.slot != 0 && !Object::IsAlive(n.target)) return false;
    const std::uint32_t slot = n.slot;
    if (!n.Has(TweenFlag::Started)) Start(slot, n);
    // Goes directly to the last loop, however many loops the step passes, as no callback has to
    // hear of them. Two Yoyo loops finish in cycle 1, where t = 1 is mirrored to 0, so the tween
    // lands on its start value.
    Apply(n, n.loops - 1, n.duration);
    if (n.state != NodeState::Alive) return true;  // its own setter killed it
    n.elapsed = full;
    n.SetCompletedLoops(n.loops);
    n.flags |= TweenFlag::Complete;
    // KillNode is not needed: the mask has already excluded sequences, which have children to
    // kill, and tweens with an OnKill to run.
    Retire(slot, n, Unused);
    return true;
}

void TweenEngine::Update(float deltaTime, float unscaledDeltaTime) {
    // A second walk inside the first would repack the array while the outer one still holds
    // positions and references in it.
    if (_busy > 0) {
        Log::Error("Tweening::Update ignored: called from inside the tweening facility (a tween callback)");
        return;
    }
    {
        Busy busy(*this);
        ResumeQueued();
        _deadRunning = 0;  // the walk drops them
        // Walk the running nodes front to back, stepping each and packing the ones still running
        // toward the front; the others leave. Nodes made during the walk wait for the next update.
        const std::uint32_t count = _runningCount;
        const float deltas[2] = {deltaTime, unscaledDeltaTime};  // by the Realtime flag, without a branch
        // The walk shifts the flags by 4 to pick the delta time, so moving the Realtime bit must
        // fail to compile.
        static_assert(TweenFlag::Realtime == 1 << 4);
        // The next free position at the front. With A, B and C running and B ending, A stays at 0,
        // C moves from 2 to 1, and kept finishes at 2.
        std::uint32_t kept = 0;
        for (std::uint32_t b = 0; b * BlockSize < count; ++b) {
            // This pointer is held while callbacks may append nodes, so the blocks must stay in
            // place when the array grows.
            TweenNode* block = _running.Block(b);
            const std::uint32_t end = std::min(BlockSize, count - b * BlockSize);
            for (std::uint32_t k = 0; k < end; ++k) {
                TweenNode& n = block[k];
                const float dt = deltas[(n.flags >> 4) & 1];
                if (!StepWithinLoop(n, dt)) {  // the common cases in one go; the rest in full
                    if (StepToQuietEnd(n, dt) || n.state != NodeState::Alive) continue;
                    if (n.parent == 0 && n.Has(TweenFlag::Playing)) {
                        UpdateRoot(n.slot, n, dt);
                        if (n.state != NodeState::Alive) continue;
                    }
                    // Checked after UpdateRoot as well, since completing, a callback or the
                    // backward stop may have cleared Playing, and a callback may have put the node
                    // into a sequence.
                    if (n.parent != 0 || !n.Has(TweenFlag::Playing)) {
                        Park(n);
                        continue;
                    }
                }
                const std::uint32_t i = b * BlockSize + k;
                if (kept != i) MoveRunning(n, kept);  // untouched lines stay clean
                ++kept;
            }
        }
        for (std::uint32_t i = count; i < _runningCount; ++i) {  // made meanwhile
            TweenNode& n = _running[i];
            // Made and killed again within the same walk, so it is dropped without ever having
            // been stepped.
            if (n.state != NodeState::Alive) continue;
            if (kept != i) MoveRunning(n, kept);
            ++kept;
        }
        _runningCount = kept;
    }
    ShrinkIfOverReserved();
}

void TweenEngine::UpdateRoot(std::uint32_t slot, TweenNode& n, float dt) {
    if (n.target.slot != 0 && !Object::IsAlive(n.target)) {
        // When the target is gone the tween ends without running OnKill.
        KillNode(slot, false);
        return;
    }
    // Scaled before the delay is counted, so a time scale of 2 also halves the real length of the
    // delay.
    dt *= n.timeScale;
    if (!(dt > 0.0f)) return;  // frozen time changes nothing
    if (n.Has(TweenFlag::Backwards)) {
        // Toward the start; there it stops, alive and paused, to be reversed or restarted.
        const float position = n.elapsed - dt;
        // With the end as the first argument, the test asks whether position has come within the
        // tolerance of 0.
        if (position > 0.0f && !AtOrPast(0.0f, position)) {
            GotoNode(slot, n, position, true);
            return;
        }
        const std::uint32_t generation = _slots[slot].generation;
        // Backwards stays set while the tween rests here, so Reverse flips it to forward and plays
        // it again from the start.
        if (GotoNode(slot, n, 0.0f, true) && Alive(slot, generation)) n.flags &= ~TweenFlag::Playing;
        return;
    }
    if (n.delayElapsed < n.delay) {
        n.delayElapsed += dt;
        if (n.delayElapsed < n.delay) return;
        // Time left over from the delay goes into the animation: a delay of 0.5 with 0.45 elapsed
        // and a step of 0.1 moves the tween on by 0.05. As GotoNode is reached only now, the start
        // values are also captured after the delay.
        dt = n.delayElapsed - n.delay;
        n.SetDelayElapsed(n.delay);
    }
    GotoNode(slot, n, n.elapsed + dt, true);
}

// The full step: start if needed, apply the value, store the bookkeeping, then run the callbacks.
// False tells the caller that the node died on the way and must not be used further.
bool TweenEngine::GotoNode(std::uint32_t slot, TweenNode& n, float position, bool fromUpdate) {
    const std::uint32_t generation = _slots[slot].generation;
    if (n.target.slot != 0 && !Object::IsAlive(n.target)) {
        KillNode(slot, false);
        return false;
    }
    if (!n.Has(TweenFlag::Started)) Start(slot, n);

    const bool endless = n.loops < 0;
    const float full =
        endless ? std::numeric_limits<float>::infinity() : n.duration * static_cast<float>(n.loops);
    position = std::max(position, 0.0f);
    const bool reachedEnd = !endless && AtOrPast(position, full);
    if (reachedEnd) position = full;
    int loopsDone;
    if (reachedEnd) {
        loopsDone = n.loops;
    } else if (n.duration > 0.0f) {
        // For a duration of 2 and 3 loops, position 4.5 gives 2 loops done and 0.5 s into cycle 2.
        // Position 6 is the end: 3 loops done, but the cycle stays 2 with its full 2 s, so the
        // tween rests at the end of its last loop.
        loopsDone = static_cast<int>(position / n.duration);
        // The division may round up to the full count just short of the end, and the last loop
        // must not be reported early.
        if (!endless) loopsDone = std::min(loopsDone, n.loops - 1);
    } else {
        loopsDone = 0;
    }
    const int cycle = reachedEnd ? n.loops - 1 : loopsDone;
    const float cycleTime = reachedEnd ? n.duration : position - static_cast<float>(loopsDone) * n.duration;

    const int previousLoops = n.completedLoops;
    if (n.kind == TweenKind::Sequence) {
        // Runs before the new loop count is stored, because AdvanceSequence reads completedLoops
        // to know which loop the timeline is in.
        if (!AdvanceSequence(slot, cycle, cycleTime)) return false;
    } else {
        Apply(n, cycle, cycleTime);
    }
    n.elapsed = position;
    n.SetCompletedLoops(loopsDone);
    // Leaving the end arms completion again, so the next arrival there runs OnComplete once more.
    if (!reachedEnd) n.flags &= ~TweenFlag::Complete;

    if (fromUpdate && n.Has(TweenFlag::HasUpdate) && !InvokeSet(slot, &TweenCold::onUpdate, TweenFlag::HasUpdate))
        return false;
    // A long step can pass several loops and reports each: going from 1 to 3 loops done runs the
    // callback twice. Moving backwards reports none.
    if (n.Has(TweenFlag::HasStep))
        for (int i = previousLoops; i < loopsDone; ++i)
            if (!Invoke(slot, &TweenCold::onStepComplete, TweenFlag::HasStep)) return false;
    // The flag stops a second move to the end from completing again. It is set before OnComplete
    // runs, so the callback already sees the tween as complete.
    if (reachedEnd && !n.Has(TweenFlag::Complete)) {
        n.flags |= TweenFlag::Complete;
        n.flags &= ~(TweenFlag::Playing | TweenFlag::Backwards);
        if (n.Has(TweenFlag::HasComplete) && !InvokeSet(slot, &TweenCold::onComplete, TweenFlag::HasComplete))
            return false;
        // A nested tween stays alive at its end, because its sequence may still rewind or replay
        // it.
        if (n.parent == 0 && n.Has(TweenFlag::AutoKill)) {
            KillNode(slot, true);
            return false;
        }
    }
    return Alive(slot, generation);
}

bool TweenEngine::InvokeSet(std::uint32_t slot, Delegate<void()> TweenCold::*callback, std::uint32_t flag) {
    const std::uint32_t generation = _slots[slot].generation;
    Busy busy(*this);
    // Held outside the slot while it runs: the callback may replace itself.
    Delegate<void()> f = std::move(ColdOf(slot).*callback);
    f();
    if (!Alive(slot, generation)) return false;
    // A filled slot means the callback installed a replacement, which is kept. Otherwise the
    // original goes back with its flag, ready for the next time.
    if (!(ColdOf(slot).*callback)) {
        ColdOf(slot).*callback = std::move(f);
        NodeOf(slot).flags |= flag;
    }
    return true;
}

bool TweenEngine::AdvanceSequence(std::uint32_t slot, int cycle, float cycleTime) {
    TweenNode& n = NodeOf(slot);
    const float length = TimelineOf(n).duration;
    float& local = n.payload.seq.local;
    // At its end a sequence has completed every loop, yet its timeline rests at the end of the last.
    int current = n.loops > 0 ? std::min(n.completedLoops, n.loops - 1) : n.completedLoops;
    // Going back to 0 also resets current, so the loop below plays through the loops before the
    // wanted one again.
    if (cycle < current) {  // back to an earlier loop (restart, rewind, goto): replay from the start
        if (!MoveTimeline(slot, local, 0.0f, true)) return false;
        local = 0.0f;
        current = 0;
    }
    // A step over several loops takes them one at a time, so the items in each passed loop are
    // played to their ends and nested callbacks are not skipped.
    while (current < cycle) {  // finish each loop passed, then begin the next
        const bool backwards = n.loopType == LoopType::Yoyo && (current & 1);
        const float end = backwards ? 0.0f : length;
        if (!MoveTimeline(slot, local, end, false)) return false;
        local = end;
        ++current;
        // A Yoyo loop begins where the last one ended, at either end of the timeline. Other loop
        // types, Incremental included, return to 0 first.
        if (n.loopType != LoopType::Yoyo) {
            if (!MoveTimeline(slot, local, 0.0f, true)) return false;
            local = 0.0f;
        }
    }
    float t = length > 0.0f ? cycleTime / length : 1.0f;
    if (n.loopType == LoopType::Yoyo && (cycle & 1)) t = 1.0f - t;
    // The ease bends the timeline's time, not the values of its items. With length 4 and a linear
    // ease, 1 s into an odd Yoyo loop gives t = 0.75 and target 3.
    const float target = length * EasedProgress(n, t);
    if (!MoveTimeline(slot, local, target, false)) return false;
    // Stored only after the move has succeeded, since a false result means that the sequence's
    // node is gone.
    local = target;
    return true;
}

bool TweenEngine::MoveTimeline(std::uint32_t slot, float from, float to, bool rewinding) {
    const std::uint32_t generation = _slots[slot].generation;
    const std::vector<SequenceItem>& items = TimelineOf(NodeOf(slot)).items;
    // Going back visits the items in reverse order, so when two of them write the same property
    // the earlier item has the last word and leaves its own start value.
    const bool forward = to >= from && !rewinding;
    const std::size_t count = items.size();
    for (std::size_t k = 0; k < count; ++k) {
        const SequenceItem item = items[forward ? k : count - 1 - k];
        // An item killed on its own keeps its entry in the list and is passed over here.
        if (!Alive(item.index, item.generation)) continue;
        TweenNode& child = NodeOf(item.index);
        // The timeline position as seen by the item. With start 1 and length 2, to = 0.5 gives
        // -0.5, before the item, while to = 4 gives 3, which is held at 2 below.
        float local = to - item.start;
        // Rewinding also counts items that start exactly at the new position as not yet reached,
        // so they play again. Items never reached are left alone, which avoids starting them and
        // capturing values too soon.
        if (local < 0.0f || (rewinding && local <= 0.0f)) {
            if (!child.Has(TweenFlag::Reached)) continue;
            GotoNested(item.index, 0.0f);
            if (!Alive(slot, generation)) return false;
            if (Alive(item.index, item.generation))
                child.flags &= ~(TweenFlag::Reached | TweenFlag::Complete);
            continue;
        }
        local = std::min(local, item.length);
        // The item already rests at this position, so finished items do not run their setters and
        // callbacks again on every step.
        if (child.Has(TweenFlag::Reached) && local == child.delayElapsed + child.elapsed) continue;
        child.flags |= TweenFlag::Reached;
        GotoNested(item.index, local);
        if (!Alive(slot, generation)) return false;
    }
    return true;
}

bool TweenEngine::GotoNested(std::uint32_t slot, float position) {
    TweenNode& n = NodeOf(slot);
    // An item's position includes its delay: with a delay of 1, position 1.5 is 0.5 s into the
    // animation. Moving back into the delay puts a started tween at its start value.
    if (position < n.delay) {
        n.SetDelayElapsed(position);
        if (n.Has(TweenFlag::Started) && n.elapsed != 0.0f) return GotoNode(slot, n, 0.0f, true);
        return true;
    }
    n.SetDelayElapsed(n.delay);
    return GotoNode(slot, n, position - n.delay, true);
}

// --- killing ------------------------------------------------------------------------------------------

void TweenEngine::KillNode(std::uint32_t slot, bool callbacks) {
    if (_slots[slot].where == Unused) return;
    TweenNode& n = NodeOf(slot);
    if (n.state != NodeState::Alive) return;
    Busy busy(*this);
    if (n.kind == TweenKind::Sequence) {
        // Retired before its children, so the sequence's handle is already inactive while they are
        // killed. The items can still be read because only FlushFrees clears them.
        Retire(slot, n, n.payload.seq.timeline);
        for (const SequenceItem& item : TimelineOf(n).items)
            if (Alive(item.index, item.generation)) KillNode(item.index, false);
    } else {
        Retire(slot, n, Unused);
    }
    if (callbacks && n.Has(TweenFlag::HasKill)) {
        // Moved out and run last, when the tween is already inactive, so operations on its own
        // handle do nothing inside OnKill.
        const Delegate<void()> onKill = std::move(ColdOf(slot).onKill);
        onKill();
    }
}

void TweenEngine::FlushFrees() {
    // Freeing runs no callbacks, so nothing can be added to the list while it is drained.
    for (const PendingFree& p : _pendingFree) {
        // The timeline object is kept for another sequence, and clearing the vector leaves its
        // capacity in place.
        if (p.timeline != Unused) {
            _timelines[p.timeline]->items.clear();
            _freeTimelines.push_back(p.timeline);
        }
        if (p.cold != 0) {
            TweenCold& cold = ColdOf(p.slot);
            // Dropping the callbacks lets go of whatever they hold. The easing curve is left
            // alone, as SetCurve reuses its key storage.
            if (p.cold & TweenFlag::HasComplete) cold.onComplete = {};
            if (p.cold & TweenFlag::HasKill) cold.onKill = {};
            if (p.cold & TweenFlag::HasUpdate) cold.onUpdate = {};
            if (p.cold & TweenFlag::HasStep) cold.onStepComplete = {};
        }
        _freeSlots.Release(p.slot);
    }
    _pendingFree.clear();
}

int TweenEngine::KillTarget(ObjectId target, bool complete) {
    if (target.slot == 0) return 0;
    Busy busy(*this);
    // A snapshot first: callbacks may kill or make tweens of this target while it is worked through.
    const std::size_t base = _scratch.size();
    for (std::uint32_t s = _targets.First(target); s != TargetIndex::None; s = _targets.Next(s))
        _scratch.push_back(IdOf(s));
    const std::size_t end = _scratch.size();
    int killed = 0;
    for (std::size_t k = base; k < end; ++k) {
        // Copied by index, because a nested call may grow the vector and move its contents.
        const TweenId id = _scratch[k];
        // An earlier callback or the end of its sequence may have killed this one already; it is
        // then not counted.
        if (!Find(id)) continue;
        Kill(id, complete);
        ++killed;
    }
    _scratch.resize(base);
    return killed;
}

void TweenEngine::KillAll() {
    Busy busy(*this);
    for (std::uint32_t s = 0; s < _slots.size(); ++s) {
        if (_slots[s].where == Unused) continue;
        // Only roots are killed directly, since KillNode takes the children along. No OnKill runs.
        if (NodeOf(s).parent == 0) KillNode(s, false);
    }
}

bool TweenEngine::IsTweening(ObjectId target) const {
    for (std::uint32_t s = _targets.First(target); s != TargetIndex::None; s = _targets.Next(s))
        if (IsPlaying(IdOf(s))) return true;
    return false;
}

// --- handle operations --------------------------------------------------------------------------------

bool TweenEngine::RefuseIfNested(const TweenNode& node, const char* what) const {
    // parent holds the sequence's slot plus one, so 0 means that the tween stands alone.
    if (node.parent == 0) return false;
    Log::Warning(std::string("A tween inside a sequence follows its sequence: ") + what + " ignored");
    return true;
}

void TweenEngine::SetCallback(TweenId id, TweenCallbackSlot slot, TweenCallback callback) {
    TweenNode* n = Find(id);
    if (!n) return;
    TweenCold& cold = ColdOf(id.index);
    // The flag follows whether the delegate is set, so passing an empty callback removes it. The
    // short paths rely on these flags to skip tweens that have something to report.
    const bool set = static_cast<bool>(callback);
    switch (slot) {
        case TweenCallbackSlot::Complete:
            n->Set(TweenFlag::HasComplete, set);
            cold.onComplete = std::move(callback);
            break;
        case TweenCallbackSlot::Kill:
            n->Set(TweenFlag::HasKill, set);
            cold.onKill = std::move(callback);
            break;
        case TweenCallbackSlot::Update:
            n->Set(TweenFlag::HasUpdate, set);
            cold.onUpdate = std::move(callback);
            break;
        case TweenCallbackSlot::StepComplete:
            n->Set(TweenFlag::HasStep, set);
            cold.onStepComplete = std::move(callback);
            break;
    }
}

void TweenEngine::SetCurve(TweenId id, const AnimationCurve& curve) {
    TweenNode* n = Find(id);
    if (!n) return;
    if (curve.Empty()) {
        Log::Warning("An empty easing curve eases linearly");
        n->ease = Ease::Linear;
        return;
    }
    ColdOf(id.index).curve = curve;  // reuses the slot's key storage when it is large enough
    n->ease = Ease::Custom;
}

void TweenEngine::SetTarget(TweenId id, ObjectId target) {
    TweenNode* n = Find(id);
    if (!n) return;
    n->target = target;
    // Keeps the target index in step with the node, as KillTarget and IsTweening search only the
    // index.
    if (target.slot != 0) {
        _targets.Link(id.index, target);
    } else {
        _targets.Unlink(id.index);
    }
}

void TweenEngine::SetTimeScale(TweenId id, float scale) {
    TweenNode* n = Find(id);
    if (!n || RefuseIfNested(*n, "SetTimeScale")) return;
    // The negated comparison also catches NaN. Zero is accepted and holds the tween still, because
    // the scaled step is then 0.
    if (!(scale >= 0.0f) || !std::isfinite(scale)) {
        Log::Warning("A tween's time scale must be a finite number of zero or more: SetTimeScale(" +
                     std::to_string(scale) + ") ignored");
        return;
    }
    n->timeScale = scale;
}

void TweenEngine::Play(TweenId id) {
    TweenNode* n = Find(id);
    // A completed tween kept alive is not moved by Play; it takes Restart or Reverse.
    if (!n || RefuseIfNested(*n, "Play") || n->Has(TweenFlag::Complete)) return;
    MarkPlaying(id.index, *n);
}

void TweenEngine::Pause(TweenId id) {
    TweenNode* n = Find(id);
    if (!n || RefuseIfNested(*n, "Pause")) return;
    // The node keeps its running position until the next walk parks it, so a Play before then has
    // only to set the flag again.
    n->flags &= ~TweenFlag::Playing;
}

void TweenEngine::Reverse(TweenId id) {
    TweenNode* n = Find(id);
    if (!n || RefuseIfNested(*n, "Reverse")) return;
    // Toggles the direction, so a second call turns the tween forward again. A paused tween starts
    // playing too.
    n->flags ^= TweenFlag::Backwards;
    n->flags &= ~TweenFlag::Complete;  // a kept, completed tween plays back from its end
    MarkPlaying(id.index, *n);
}

void TweenEngine::Restart(TweenId id, bool includeDelay, bool play) {
    TweenNode* n = Find(id);
    if (!n || RefuseIfNested(*n, play ? "Restart" : "Rewind")) return;
    Busy busy(*this);
    const std::uint32_t generation = id.generation;
    // A tween that has not started has written nothing yet, so there are no start values to put
    // back.
    if (n->Has(TweenFlag::Started)) {
        if (n->kind == TweenKind::Sequence) {
            // Everything back to its start state, so callbacks at the start run again.
            if (!MoveTimeline(id.index, n->payload.seq.local, 0.0f, true)) return;
            n->payload.seq.local = 0.0f;
        } else if (!GotoNode(id.index, *n, 0.0f, false)) {
            return;
        }
    }
    if (!Alive(id.index, generation)) return;
    n->elapsed = 0.0f;
    n->SetCompletedLoops(0);
    // Clearing Backwards makes the replay run forward whichever way the tween was heading.
    n->flags &= ~(TweenFlag::Complete | TweenFlag::Backwards);
    n->SetDelayElapsed(includeDelay ? 0.0f : n->delay);
    if (play) {
        MarkPlaying(id.index, *n);
    } else {
        n->flags &= ~TweenFlag::Playing;
    }
}

void TweenEngine::Goto(TweenId id, float position, bool andPlay) {
    TweenNode* n = Find(id);
    if (!n || RefuseIfNested(*n, "Goto")) return;
    Busy busy(*this);
    // Counts the delay as over, since position is measured from the end of the delay.
    n->SetDelayElapsed(n->delay);
    // A position that is not finite is treated as 0. With auto-kill, reaching the end kills the
    // tween here and n must not be used again.
    if (!GotoNode(id.index, *n, std::isfinite(position) ? position : 0.0f, false)) return;
    if (andPlay && !n->Has(TweenFlag::Complete)) {
        MarkPlaying(id.index, *n);
    } else {
        n->flags &= ~TweenFlag::Playing;
    }
}

void TweenEngine::Complete(TweenId id) {
    TweenNode* n = Find(id);
    if (!n || RefuseIfNested(*n, "Complete") || n->loops < 0) return;
    Busy busy(*this);
    n->SetDelayElapsed(n->delay);
    // A tween already complete runs no completion callbacks again, because GotoNode finds the
    // Complete flag set.
    GotoNode(id.index, *n, n->duration * static_cast<float>(n->loops), false);
}

void TweenEngine::Kill(TweenId id, bool complete) {
    TweenNode* n = Find(id);
    if (!n) return;
    Busy busy(*this);
    // A nested tween is killed where it stands, without jumping to its end.
    if (complete && n->parent == 0) Complete(id);
    // Looked up again because completing may have auto-killed the tween, and OnKill must not run
    // twice.
    if (Find(id)) KillNode(id.index, true);
}

bool TweenEngine::IsPlaying(TweenId id) const {
    const TweenNode* n = Find(id);
    if (!n || n->Has(TweenFlag::Complete)) return false;
    if (n->parent == 0) return n->Has(TweenFlag::Playing);
    // Nested tweens have no play state of their own: they play once the timeline has reached them,
    // as long as the sequence is playing, up through outer sequences.
    return n->Has(TweenFlag::Reached) && IsPlaying(IdOf(n->parent - 1));
}

}  // namespace seaside
