// TweenEngine's storage: capacity, slots and running blocks, growth past the capacity and giving
// storage back after a peak, and making a node.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/time/time.h"
#include "engine/tween/tween_engine.h"

namespace seaside {

SEASIDE_WORLD_MODULE(TweenEngine, WorldOrder::Tween);

namespace {

constexpr std::size_t ItemsReservedPerSequence = 8;
constexpr std::size_t CurveKeysReserved = 4;
// Storage past the capacity is given back once the facility has needed at most half of it for this
// many updates in a row (a second at 60 frames per second): a brief dip keeps what the next peak needs.
constexpr int ShrinkAfterUpdates = 60;

std::uint32_t RoundUpToBlock(std::uint64_t count, std::uint32_t block) {
    return static_cast<std::uint32_t>((count + block - 1) / block * block);
}

}  // namespace

void TweenEngine::RegisterHooks() {
    _hookRegistered = true;
    SetCapacity(_tweenCapacity, _sequenceCapacity);
    Application::AddPhaseHook(FramePhase::Tweens,
                              [this] { Update(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
    // The world is going: no tween callback may run on the objects and locals it points at.
    Application::AddPhaseHook(FramePhase::Reset, [this] { KillAll(); });
}

void TweenEngine::SetCapacity(int tweens, int sequences) {
    _tweenCapacity = std::max(tweens, 0);
    _sequenceCapacity = std::max(sequences, 0);
    _warnedTweens = _warnedSequences = false;
    const std::uint32_t nodes = RoundUpToBlock(
        static_cast<std::uint64_t>(_tweenCapacity) + static_cast<std::uint64_t>(_sequenceCapacity), BlockSize);
    ReserveSlots(nodes);
    _running.Reserve(nodes);
    _targets.Reserve(nodes, nodes);
    while (_timelines.size() < static_cast<std::size_t>(_sequenceCapacity)) {
        _timelines.push_back(std::make_unique<SequenceTimeline>());
        _timelines.back()->items.reserve(ItemsReservedPerSequence);
        _freeTimelines.push_back(static_cast<std::uint32_t>(_timelines.size() - 1));
    }
    // Lowest timeline first: the free list pops from the back.
    std::sort(_freeTimelines.begin(), _freeTimelines.end(), std::greater<>());
}

void TweenEngine::ReserveSlots(std::uint32_t count) {
    const std::uint32_t before = static_cast<std::uint32_t>(_slots.size());
    if (count <= before) return;
    _records.Reserve(count);
    _getters.Reserve(count);
    for (std::uint32_t b = before / BlockSize; b < count / BlockSize; ++b)
        for (std::uint32_t i = 0; i < BlockSize; ++i)
            _records.Block(b)[i].cold.curve = AnimationCurve(std::vector<Keyframe>(CurveKeysReserved));
    _slots.resize(count, SlotEntry{_generationFloor, Unused});
    _freeSlots.Grow(count);
    _targets.Reserve(count, 0);
    // Every slot can be pending, queued or in a snapshot at once: no list grows past this.
    _pendingFree.reserve(count);
    _resumeQueue.reserve(count);
    _scratch.reserve(count);
}

void TweenEngine::MakeRunningRoom() {
    // Tweens made and killed with no update between (tools, a stopped frame loop) leave dead nodes
    // behind: when they are half of the blocks, drop them instead of growing.
    if (_busy == 0 && 2 * _deadRunning >= _runningCount) DropDeadRunning();
    if (_runningCount == _running.Size()) _running.Reserve(_runningCount + BlockSize);
}

// Outside any facility call only: running nodes move.
void TweenEngine::DropDeadRunning() {
    std::uint32_t kept = 0;
    for (std::uint32_t i = 0; i < _runningCount; ++i) {
        TweenNode& n = _running[i];
        if (n.state != NodeState::Alive) continue;
        if (kept != i) MoveRunning(n, kept);
        ++kept;
    }
    _runningCount = kept;
    _deadRunning = 0;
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

// Called after an update, with nothing on the stack: slots above the highest one in use and running
// blocks past what runs go back to the system once they have been spare for a while.
void TweenEngine::ShrinkIfOverReserved() {
    const std::uint64_t reserved = static_cast<std::uint64_t>(_tweenCapacity) + _sequenceCapacity;
    const std::uint64_t alive = static_cast<std::uint64_t>(_aliveTweens) + _aliveSequences;
    const std::uint64_t wanted = RoundUpToBlock(std::max(reserved, 2 * alive), BlockSize);
    if (_slots.size() <= wanted && _running.Size() <= wanted) {
        _overReservedUpdates = 0;
        return;
    }
    if (++_overReservedUpdates < ShrinkAfterUpdates) return;
    _overReservedUpdates = 0;
    Shrink();
}

void TweenEngine::Shrink() {
    const std::uint64_t reserved = static_cast<std::uint64_t>(_tweenCapacity) + _sequenceCapacity;
    const std::uint64_t alive = static_cast<std::uint64_t>(_aliveTweens) + _aliveSequences;
    const std::uint32_t wanted = RoundUpToBlock(std::max(reserved, 2 * alive), BlockSize);
    _running.ShrinkTo(std::max(wanted, _runningCount));
    const std::uint32_t keep = std::max(wanted, RoundUpToBlock(_freeSlots.HighestUsedEnd(), BlockSize));
    if (keep >= _slots.size()) return;
    // Handles of the slots given back must never match a tween made in them later.
    for (std::size_t s = keep; s < _slots.size(); ++s)
        _generationFloor = std::max(_generationFloor, _slots[s].generation + 1);
    if (_generationFloor == 0) _generationFloor = 1;
    _slots.resize(keep);
    _slots.shrink_to_fit();
    _records.ShrinkTo(keep);
    _getters.ShrinkTo(keep);
    _freeSlots.Shrink(keep);
    _targets.ShrinkTo(keep, keep);
    // The lists sized for every slot shrink with them (only the queue can hold anything here).
    std::vector<std::uint32_t> queue;
    queue.reserve(keep);
    queue.assign(_resumeQueue.begin(), _resumeQueue.end());
    _resumeQueue.swap(queue);
    std::vector<PendingFree>().swap(_pendingFree);
    _pendingFree.reserve(keep);
    std::vector<TweenId>().swap(_scratch);
    _scratch.reserve(keep);
}

std::pair<TweenId, TweenNode&> TweenEngine::CreateNode(TweenKind kind, float duration, ObjectId target) {
    Initialize();
    const std::uint32_t slot = TakeSlot();
    const std::uint32_t position = TakeRunningPosition();
    _slots[slot].where = position;
    TweenNode& n = _running[position];
    n = TweenNode{};
    n.state = NodeState::Alive;
    n.slot = slot;
    n.kind = kind;
    n.SetDuration(std::isfinite(duration) ? std::max(duration, 0.0f) : 0.0f);
    n.target = target;
    const bool sequence = kind == TweenKind::Sequence;
    n.flags = TweenFlag::Playing | TweenFlag::AutoKill | (sequence ? TweenFlag::Timeline : 0);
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
    if (target.slot != 0) _targets.Link(slot, target);
    if (OverCapacity(sequence)) WarnIfOverCapacity(sequence);
    return {IdOf(slot), n};
}

TweenNode* TweenEngine::Find(TweenId id) {
    if (id.generation == 0 || id.index >= _slots.size() || !Alive(id.index, id.generation)) return nullptr;
    return &NodeOf(id.index);
}

const TweenNode* TweenEngine::Find(TweenId id) const {
    return const_cast<TweenEngine*>(this)->Find(id);
}

}  // namespace seaside
