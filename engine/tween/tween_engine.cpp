#include "engine/tween/tween_engine.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/time/time.h"
#include "engine/tween/tween_apply.h"

namespace seaside {
namespace {

constexpr std::size_t ItemsReservedPerSequence = 8;
constexpr std::size_t CurveKeysReserved = 4;

// Floating time accumulates rounding: a position this close to the end counts as the end.
bool AtOrPast(float position, float end) {
    return position >= end - 1e-5f * std::max(1.0f, end);
}

float TimelineLength(const TweenNode& n) {
    return n.delay + n.duration * static_cast<float>(std::max(n.loops, 1));
}

}  // namespace

TweenEngine& TweenEngine::Get() {
    static TweenEngine* engine = new TweenEngine();  // lives as long as the frame hook that calls it
    return *engine;
}

// --- storage ----------------------------------------------------------------------------------------

void TweenEngine::Initialize() {
    if (_hookRegistered) return;
    _hookRegistered = true;
    SetCapacity(_tweenCapacity, _sequenceCapacity);
    Application::AddPhaseHook(
        FramePhase::Tweens, [] { TweenEngine::Get().Update(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
    // A fresh world has no tweens: none may outlive the objects and locals they point at.
    Application::AddPhaseHook(FramePhase::Reset, [] { TweenEngine::Get().KillAll(); });
}

void TweenEngine::SetCapacity(int tweens, int sequences) {
    _tweenCapacity = std::max(tweens, 0);
    _sequenceCapacity = std::max(sequences, 0);
    _warnedTweens = _warnedSequences = false;
    const std::size_t nodes =
        static_cast<std::size_t>(_tweenCapacity) + static_cast<std::size_t>(_sequenceCapacity);
    ReserveNodes(nodes);
    while (_timelines.size() < static_cast<std::size_t>(_sequenceCapacity)) {
        _timelines.push_back(std::make_unique<SequenceTimeline>());
        _timelines.back()->items.reserve(ItemsReservedPerSequence);
        _freeTimelines.push_back(static_cast<std::uint32_t>(_timelines.size() - 1));
    }
    // Lowest timeline first: the free list pops from the back.
    std::sort(_freeTimelines.begin(), _freeTimelines.end(), std::greater<>());
}

void TweenEngine::ReserveNodes(std::size_t count) {
    while (_nodeCount < count) AddBlock();
}

void TweenEngine::AddBlock() {
    auto block = std::make_unique<Block>();
    for (TweenCold& cold : block->cold) cold.curve = AnimationCurve(std::vector<Keyframe>(CurveKeysReserved));
    _blocks.push_back(std::move(block));
    _nodeCount += BlockSize;
    // Every slot can be free, pending or listed at once: no list grows past this.
    _free.reserve(_nodeCount);
    _pendingFree.reserve(_nodeCount);
    _active.reserve(_nodeCount);
    // The free list pops from the back: the new, higher slots go to its front, highest first.
    _free.insert(_free.begin(), BlockSize, 0);
    for (std::uint32_t i = 0; i < BlockSize; ++i) _free[i] = _nodeCount - 1 - i;
}

std::uint32_t TweenEngine::AcquireTimeline() {
    if (_freeTimelines.empty()) {
        _timelines.push_back(std::make_unique<SequenceTimeline>());
        _timelines.back()->items.reserve(ItemsReservedPerSequence);
        return static_cast<std::uint32_t>(_timelines.size() - 1);
    }
    const std::uint32_t index = _freeTimelines.back();
    _freeTimelines.pop_back();
    return index;
}

void TweenEngine::WarnIfOverCapacity(bool sequence) {
    if (sequence) {
        if (_aliveSequences > _sequenceCapacity && !_warnedSequences) {
            _warnedSequences = true;
            Log::Warning("Tween sequence capacity of " + std::to_string(_sequenceCapacity) +
                         " exceeded: storage grows (set a larger capacity with Tweening::SetCapacity)");
        }
    } else if (_aliveTweens > _tweenCapacity && !_warnedTweens) {
        _warnedTweens = true;
        Log::Warning("Tween capacity of " + std::to_string(_tweenCapacity) +
                     " exceeded: storage grows (set a larger capacity with Tweening::SetCapacity)");
    }
}

TweenId TweenEngine::Create(TweenKind kind, float duration, ObjectId target) {
    Initialize();
    if (_free.empty()) AddBlock();
    if (!_updating && _active.size() == _active.capacity()) DropStaleEntries();
    const std::uint32_t index = _free.back();
    _free.pop_back();
    TweenNode& n = NodeAt(index);
    n.state = NodeState::Alive;
    n.kind = kind;
    n.SetDuration(std::isfinite(duration) ? std::max(duration, 0.0f) : 0.0f);
    n.target = target;
    n.flags = TweenFlag::Playing | TweenFlag::AutoKill;
    n.bornSerial = _serial;
    const bool sequence = kind == TweenKind::Sequence;
    n.ease = sequence ? Ease::Linear : _defaultEase;
    if (sequence) {
        n.payload.seq.timeline = AcquireTimeline();
        n.payload.seq.local = 0;
        SequenceTimeline& timeline = TimelineOf(n);
        timeline.items.clear();
        timeline.duration = timeline.lastInsert = 0;
        ++_aliveSequences;
    } else {
        ++_aliveTweens;
    }
    WarnIfOverCapacity(sequence);
    _active.push_back({index, n.generation});
    return {index, n.generation};
}

TweenNode* TweenEngine::Find(TweenId id) {
    if (id.generation == 0 || id.index >= _nodeCount) return nullptr;
    TweenNode& n = NodeAt(id.index);
    return n.generation == id.generation && n.state == NodeState::Alive ? &n : nullptr;
}

const TweenNode* TweenEngine::Find(TweenId id) const {
    return const_cast<TweenEngine*>(this)->Find(id);
}

// --- stepping -----------------------------------------------------------------------------------------

void TweenEngine::DropStaleEntries() {
    std::erase_if(_active, [this](const ActiveEntry& e) {
        return !Alive(e.index, e.generation) || NodeAt(e.index).parent != 0;
    });
}

// The common step, kept small enough to inline: a started tween that stays inside its current loop
// and has nothing to report. Anything else (start, delay, loop ends, callbacks) takes UpdateRoot.
[[gnu::always_inline]] inline bool TweenEngine::StepWithinLoop(std::uint32_t index, TweenNode& n, float dt) {
    constexpr std::uint16_t needsFullStep = TweenFlag::HasUpdate | TweenFlag::Complete;
    if (!n.Has(TweenFlag::Started) || (n.flags & needsFullStep) || n.kind == TweenKind::Sequence ||
        n.delayElapsed < n.delay || !(dt > 0.0f))
        return false;
    if (n.target.slot != 0 && !Object::IsAlive(n.target)) return false;
    const float position = n.elapsed + dt;
    const float loopStart = static_cast<float>(n.completedLoops) * n.duration;
    if (AtOrPast(position, loopStart + n.duration)) return false;
    n.elapsed = position;
    float t = std::clamp((position - loopStart) * n.inverseDuration, 0.0f, 1.0f);
    if (n.loopType == LoopType::Yoyo && (n.completedLoops & 1)) t = 1.0f - t;
    const float eased = EasedProgress(n, ColdAt(index), t);
    const int increment = n.loopType == LoopType::Incremental ? n.completedLoops : 0;
    if (n.kind == TweenKind::Float) {
        const FloatData& f = n.payload.f;
        f.setter(Mix(f.from, f.to, eased) + static_cast<float>(increment) * (f.to - f.from));
    } else {
        ApplyValue(n, eased, increment);
    }
    return true;
}

void TweenEngine::Update(float deltaTime, float unscaledDeltaTime) {
    Busy busy(*this);
    _updating = true;
    ++_serial;
    const std::size_t count = _active.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const ActiveEntry entry = _active[i];
        TweenNode& n = NodeAt(entry.index);
        if (n.generation != entry.generation || n.state != NodeState::Alive || n.parent != 0) continue;
        if (n.Has(TweenFlag::Playing) && n.bornSerial < _serial) {
            const float dt = n.Has(TweenFlag::Realtime) ? unscaledDeltaTime : deltaTime;
            if (!StepWithinLoop(entry.index, n, dt)) {
                UpdateRoot(entry.index, dt);
                if (!Alive(entry.index, entry.generation) || n.parent != 0) continue;
            }
        }
        if (kept != i) _active[kept] = entry;  // untouched lines stay clean
        ++kept;
    }
    for (std::size_t i = count; i < _active.size(); ++i) _active[kept++] = _active[i];  // created meanwhile
    _active.resize(kept);
    _updating = false;
}

void TweenEngine::UpdateRoot(std::uint32_t index, float dt) {
    TweenNode& n = NodeAt(index);
    if (n.target.slot != 0 && !Object::IsAlive(n.target)) {
        KillNode(index, false);
        return;
    }
    if (!(dt > 0.0f)) return;  // frozen time changes nothing
    if (n.delayElapsed < n.delay) {
        n.delayElapsed += dt;
        if (n.delayElapsed < n.delay) return;
        dt = n.delayElapsed - n.delay;
        n.delayElapsed = n.delay;
    }
    GotoNode(index, n.elapsed + dt, true);
}

bool TweenEngine::Start(std::uint32_t index) {
    TweenNode& n = NodeAt(index);
    CaptureStartValues(n, ColdAt(index));
    n.flags |= TweenFlag::Started;
    return true;
}

[[gnu::always_inline]] inline float TweenEngine::EasedProgress(const TweenNode& n, const TweenCold& cold,
                                                               float t) const {
    switch (n.ease) {  // the frequent ones inline
        case Ease::Linear:
            return t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InQuad:
            return t * t;
        case Ease::Custom: {
            const auto& keys = cold.curve.Keys();
            if (keys.empty()) return t;
            return cold.curve.Evaluate(keys.front().time + t * (keys.back().time - keys.front().time));
        }
        default:
            return Easing::Evaluate(n.ease, t, n.overshoot, n.period);
    }
}

void TweenEngine::Apply(TweenNode& n, TweenCold& cold, int cycle, float cycleTime) {
    float t = n.duration > 0.0f ? std::clamp(cycleTime * n.inverseDuration, 0.0f, 1.0f) : 1.0f;
    if (cycleTime >= n.duration) t = 1.0f;  // exactly the end, whatever the reciprocal's rounding
    if (n.loopType == LoopType::Yoyo && (cycle & 1)) t = 1.0f - t;
    const float eased = EasedProgress(n, cold, t);
    const int increment = n.loopType == LoopType::Incremental ? cycle : 0;
    if (n.kind == TweenKind::Float) {
        FloatData& f = n.payload.f;
        f.setter(Mix(f.from, f.to, eased) + static_cast<float>(increment) * (f.to - f.from));
    } else {
        ApplyValue(n, eased, increment);
    }
}

bool TweenEngine::GotoNode(std::uint32_t index, float position, bool fromUpdate) {
    TweenNode& n = NodeAt(index);
    const std::uint32_t generation = n.generation;
    if (n.target.slot != 0 && !Object::IsAlive(n.target)) {
        KillNode(index, false);
        return false;
    }
    if (!n.Has(TweenFlag::Started)) Start(index);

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
        loopsDone = static_cast<int>(position / n.duration);
        if (!endless) loopsDone = std::min(loopsDone, n.loops - 1);
    } else {
        loopsDone = 0;
    }
    const int cycle = reachedEnd ? n.loops - 1 : loopsDone;
    const float cycleTime = reachedEnd ? n.duration : position - static_cast<float>(loopsDone) * n.duration;

    const int previousLoops = n.completedLoops;
    if (n.kind == TweenKind::Sequence) {
        if (!AdvanceSequence(index, cycle, cycleTime)) return false;
    } else {
        Apply(n, ColdAt(index), cycle, cycleTime);
    }
    n.elapsed = position;
    n.completedLoops = loopsDone;
    if (!reachedEnd) n.flags &= ~TweenFlag::Complete;

    if (fromUpdate && n.Has(TweenFlag::HasUpdate) && !Invoke(index, &TweenCold::onUpdate)) return false;
    if (n.Has(TweenFlag::HasStep))
        for (int i = previousLoops; i < loopsDone; ++i)
            if (!Invoke(index, &TweenCold::onStepComplete)) return false;
    if (reachedEnd && !n.Has(TweenFlag::Complete)) {
        n.flags |= TweenFlag::Complete;
        n.flags &= ~TweenFlag::Playing;
        if (!Invoke(index, &TweenCold::onComplete)) return false;
        if (n.parent == 0 && n.Has(TweenFlag::AutoKill)) {
            KillNode(index, true);
            return false;
        }
    }
    return Alive(index, generation);
}

bool TweenEngine::Invoke(std::uint32_t index, Delegate<void()> TweenCold::*callback) {
    const std::uint32_t generation = NodeAt(index).generation;
    if (ColdAt(index).*callback) {
        Busy busy(*this);
        // Held outside the slot while it runs: the callback may replace itself.
        Delegate<void()> f = std::move(ColdAt(index).*callback);
        f();
        if (Alive(index, generation) && !(ColdAt(index).*callback)) ColdAt(index).*callback = std::move(f);
    }
    return Alive(index, generation);
}

bool TweenEngine::AdvanceSequence(std::uint32_t index, int cycle, float cycleTime) {
    TweenNode& n = NodeAt(index);
    const float length = TimelineOf(n).duration;
    float& local = n.payload.seq.local;
    int current = n.completedLoops;
    if (cycle < current) {  // back to an earlier loop (restart, rewind, goto): replay from the start
        if (!MoveTimeline(index, local, 0.0f, true)) return false;
        local = 0.0f;
        current = 0;
    }
    while (current < cycle) {  // finish each loop passed, then begin the next
        const bool backwards = n.loopType == LoopType::Yoyo && (current & 1);
        const float end = backwards ? 0.0f : length;
        if (!MoveTimeline(index, local, end, false)) return false;
        local = end;
        ++current;
        if (n.loopType != LoopType::Yoyo) {
            if (!MoveTimeline(index, local, 0.0f, true)) return false;
            local = 0.0f;
        }
    }
    float t = length > 0.0f ? cycleTime / length : 1.0f;
    if (n.loopType == LoopType::Yoyo && (cycle & 1)) t = 1.0f - t;
    const float target = length * EasedProgress(n, ColdAt(index), t);
    if (!MoveTimeline(index, local, target, false)) return false;
    local = target;
    return true;
}

bool TweenEngine::MoveTimeline(std::uint32_t index, float from, float to, bool rewinding) {
    const std::uint32_t generation = NodeAt(index).generation;
    const std::vector<SequenceItem>& items = TimelineOf(NodeAt(index)).items;
    const bool forward = to >= from && !rewinding;
    const std::size_t count = items.size();
    for (std::size_t k = 0; k < count; ++k) {
        const SequenceItem item = items[forward ? k : count - 1 - k];
        if (!Alive(item.index, item.generation)) continue;
        TweenNode& child = NodeAt(item.index);
        float local = to - item.start;
        if (local < 0.0f || (rewinding && local <= 0.0f)) {
            if (!child.Has(TweenFlag::Reached)) continue;
            GotoNested(item.index, 0.0f);
            if (!Alive(index, generation)) return false;
            if (Alive(item.index, item.generation))
                child.flags &= ~(TweenFlag::Reached | TweenFlag::Complete);
            continue;
        }
        local = std::min(local, item.length);
        if (child.Has(TweenFlag::Reached) && local == child.delayElapsed + child.elapsed) continue;
        child.flags |= TweenFlag::Reached;
        GotoNested(item.index, local);
        if (!Alive(index, generation)) return false;
    }
    return true;
}

bool TweenEngine::GotoNested(std::uint32_t index, float position) {
    TweenNode& n = NodeAt(index);
    if (position < n.delay) {
        n.delayElapsed = position;
        if (n.Has(TweenFlag::Started) && n.elapsed != 0.0f) return GotoNode(index, 0.0f, true);
        return true;
    }
    n.delayElapsed = n.delay;
    return GotoNode(index, position - n.delay, true);
}

// --- killing ------------------------------------------------------------------------------------------

void TweenEngine::KillNode(std::uint32_t index, bool callbacks) {
    TweenNode& n = NodeAt(index);
    if (n.state != NodeState::Alive) return;
    Busy busy(*this);
    n.state = NodeState::Dead;
    ++n.generation;
    if (n.generation == 0) n.generation = 1;
    if (n.kind == TweenKind::Sequence) {
        --_aliveSequences;
        for (const SequenceItem& item : TimelineOf(n).items)
            if (Alive(item.index, item.generation)) KillNode(item.index, false);
    } else {
        --_aliveTweens;
    }
    _pendingFree.push_back(index);
    if (callbacks && ColdAt(index).onKill) {
        const Delegate<void()> onKill = std::move(ColdAt(index).onKill);
        onKill();
    }
}

void TweenEngine::FlushFrees() {
    // Freeing runs no callbacks, so nothing can be added to the list while it is drained.
    for (std::uint32_t index : _pendingFree) Free(index);
    _pendingFree.clear();
}

void TweenEngine::Free(std::uint32_t index) {
    TweenNode& n = NodeAt(index);
    if (n.kind == TweenKind::Sequence) {
        _timelines[n.payload.seq.timeline]->items.clear();
        _freeTimelines.push_back(n.payload.seq.timeline);
    }
    const std::uint32_t generation = n.generation;
    n = TweenNode{};
    n.generation = generation;
    TweenCold& cold = ColdAt(index);
    cold.onComplete = {};
    cold.onKill = {};
    cold.onUpdate = {};
    cold.onStepComplete = {};
    cold.getter = {};
    _free.push_back(index);
}

int TweenEngine::KillTarget(ObjectId target, bool complete) {
    if (target.slot == 0) return 0;
    Busy busy(*this);
    int killed = 0;
    for (std::uint32_t i = 0; i < _nodeCount; ++i) {
        const TweenNode& n = NodeAt(i);
        if (n.state != NodeState::Alive || n.target != target) continue;
        Kill({i, n.generation}, complete);
        ++killed;
    }
    return killed;
}

void TweenEngine::KillAll() {
    Busy busy(*this);
    for (std::uint32_t i = 0; i < _nodeCount; ++i) {
        const TweenNode& n = NodeAt(i);
        if (n.state == NodeState::Alive && n.parent == 0) KillNode(i, false);
    }
    if (!_updating) _active.clear();
}

bool TweenEngine::IsTweening(ObjectId target) const {
    if (target.slot == 0) return false;
    for (std::uint32_t i = 0; i < _nodeCount; ++i) {
        const TweenNode& n = NodeAt(i);
        if (n.state == NodeState::Alive && n.target == target && IsPlaying({i, n.generation})) return true;
    }
    return false;
}

// --- handle operations --------------------------------------------------------------------------------

bool TweenEngine::RefuseIfNested(const TweenNode& node, const char* what) const {
    if (node.parent == 0) return false;
    Log::Warning(std::string("A tween inside a sequence follows its sequence: ") + what + " ignored");
    return true;
}

void TweenEngine::SetCallback(TweenId id, TweenCallbackSlot slot, TweenCallback callback) {
    TweenNode* n = Find(id);
    if (!n) return;
    TweenCold& cold = ColdAt(id.index);
    switch (slot) {
        case TweenCallbackSlot::Complete:
            cold.onComplete = std::move(callback);
            break;
        case TweenCallbackSlot::Kill:
            cold.onKill = std::move(callback);
            break;
        case TweenCallbackSlot::Update:
            n->Set(TweenFlag::HasUpdate, static_cast<bool>(callback));
            cold.onUpdate = std::move(callback);
            break;
        case TweenCallbackSlot::StepComplete:
            n->Set(TweenFlag::HasStep, static_cast<bool>(callback));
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
    ColdAt(id.index).curve = curve;  // reuses the slot's key storage when it is large enough
    n->ease = Ease::Custom;
}

void TweenEngine::Play(TweenId id) {
    TweenNode* n = Find(id);
    if (!n || RefuseIfNested(*n, "Play") || n->Has(TweenFlag::Complete)) return;
    n->flags |= TweenFlag::Playing;
}

void TweenEngine::Pause(TweenId id) {
    TweenNode* n = Find(id);
    if (!n || RefuseIfNested(*n, "Pause")) return;
    n->flags &= ~TweenFlag::Playing;
}

void TweenEngine::Restart(TweenId id, bool includeDelay, bool play) {
    TweenNode* n = Find(id);
    if (!n || RefuseIfNested(*n, play ? "Restart" : "Rewind")) return;
    Busy busy(*this);
    if (n->Has(TweenFlag::Started)) {
        if (n->kind == TweenKind::Sequence) {
            // Everything back to its start state, so callbacks at the start run again.
            if (!MoveTimeline(id.index, n->payload.seq.local, 0.0f, true)) return;
            n->payload.seq.local = 0.0f;
        } else if (!GotoNode(id.index, 0.0f, false)) {
            return;
        }
    }
    n->elapsed = 0.0f;
    n->completedLoops = 0;
    n->flags &= ~TweenFlag::Complete;
    n->delayElapsed = includeDelay ? 0.0f : n->delay;
    n->Set(TweenFlag::Playing, play);
}

void TweenEngine::Goto(TweenId id, float position, bool andPlay) {
    TweenNode* n = Find(id);
    if (!n || RefuseIfNested(*n, "Goto")) return;
    Busy busy(*this);
    n->delayElapsed = n->delay;
    if (!GotoNode(id.index, std::isfinite(position) ? position : 0.0f, false)) return;
    n->Set(TweenFlag::Playing, andPlay && !n->Has(TweenFlag::Complete));
}

void TweenEngine::Complete(TweenId id) {
    TweenNode* n = Find(id);
    if (!n || RefuseIfNested(*n, "Complete") || n->loops < 0) return;
    Busy busy(*this);
    n->delayElapsed = n->delay;
    GotoNode(id.index, n->duration * static_cast<float>(n->loops), false);
}

void TweenEngine::Kill(TweenId id, bool complete) {
    TweenNode* n = Find(id);
    if (!n) return;
    Busy busy(*this);
    if (complete && n->parent == 0) Complete(id);
    if (Find(id)) KillNode(id.index, true);
}

bool TweenEngine::IsPlaying(TweenId id) const {
    const TweenNode* n = Find(id);
    if (!n || n->Has(TweenFlag::Complete)) return false;
    if (n->parent == 0) return n->Has(TweenFlag::Playing);
    const TweenNode& parent = NodeAt(n->parent - 1);
    return n->Has(TweenFlag::Reached) && IsPlaying({n->parent - 1, parent.generation});
}

// --- sequences ----------------------------------------------------------------------------------------

TweenNode* TweenEngine::FindSequence(TweenId id, const char* operation) {
    TweenNode* s = Find(id);
    if (!s || s->kind != TweenKind::Sequence) return nullptr;
    if (s->Has(TweenFlag::Started) || s->parent != 0) {
        Log::Error(std::string("Sequence.") + operation +
                   ": a sequence can only be built before it starts and "
                   "before it is nested");
        return nullptr;
    }
    return s;
}

void TweenEngine::Insert(TweenId sequence, float at, TweenId child, bool join, bool append) {
    const char* operation = append ? "Append" : (join ? "Join" : "Insert");
    TweenNode* s = FindSequence(sequence, operation);
    if (!s) return;
    TweenNode* c = Find(child);
    if (!c) {
        Log::Error(std::string("Sequence.") + operation + ": the tween is not active");
        return;
    }
    if (c->parent != 0 || c->Has(TweenFlag::Started) || child == sequence) {
        Log::Error(std::string("Sequence.") + operation +
                   ": the tween has already started or belongs to a sequence (or is this sequence)");
        return;
    }
    if (c->loops < 0) {
        Log::Warning("Endless loops are not possible inside a sequence: the nested tween plays once");
        c->loops = 1;
    }
    SequenceTimeline& timeline = TimelineOf(*s);
    const float start = append ? timeline.duration : (join ? timeline.lastInsert : std::max(at, 0.0f));
    const float length = TimelineLength(*c);
    timeline.items.push_back({child.index, child.generation, start, length});
    timeline.lastInsert = start;
    timeline.duration = std::max(timeline.duration, start + length);
    s->SetDuration(timeline.duration);
    c->parent = sequence.index + 1;
}

void TweenEngine::Prepend(TweenId sequence, TweenId child) {
    TweenNode* s = FindSequence(sequence, "Prepend");
    TweenNode* c = Find(child);
    if (!s || !c) return;
    const float length = TimelineLength(*c);
    PrependInterval(sequence, length);
    Insert(sequence, 0.0f, child, false, false);
}

void TweenEngine::AppendInterval(TweenId sequence, float seconds) {
    TweenNode* s = FindSequence(sequence, "AppendInterval");
    if (!s || !(seconds > 0.0f)) return;
    SequenceTimeline& timeline = TimelineOf(*s);
    timeline.duration += seconds;
    s->SetDuration(timeline.duration);
}

void TweenEngine::PrependInterval(TweenId sequence, float seconds) {
    TweenNode* s = FindSequence(sequence, "PrependInterval");
    if (!s || !(seconds > 0.0f)) return;
    SequenceTimeline& timeline = TimelineOf(*s);
    for (SequenceItem& item : timeline.items) item.start += seconds;
    timeline.lastInsert += seconds;
    timeline.duration += seconds;
    s->SetDuration(timeline.duration);
}

void TweenEngine::InsertCallback(TweenId sequence, float at, TweenCallback callback, bool append) {
    if (!FindSequence(sequence, append ? "AppendCallback" : "InsertCallback")) return;
    const TweenId call = Create(TweenKind::Empty, 0.0f, {});
    ColdAt(call.index).onComplete = std::move(callback);
    const SequenceTimeline& timeline = TimelineOf(*Find(sequence));
    const float keepJoinPoint = timeline.lastInsert;
    Insert(sequence, append ? timeline.duration : at, call, false, false);
    TimelineOf(*Find(sequence)).lastInsert = keepJoinPoint;  // Join still pairs with the last tween
}

}  // namespace seaside
