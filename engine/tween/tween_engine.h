#pragma once
// TweenEngine: storage and stepping of every tween and sequence. Internal to engine/tween; the
// public faces are the Tween/Sequence handles, the Tweens factories and the Tweening functions.
//
// Storage. A handle names a slot (lowest free first, so the used part stays compact) whose entry
// holds the generation and where the node is. Running nodes (alive, playing roots) are kept side by
// side in the running blocks, in the order they run: an update walks that memory from the front and
// nothing else. Paused, completed, nested and dead nodes leave it during that walk; a paused or
// completed node waits in its slot's home record and rejoins the end of the walk at the next update
// after it plays again. Nodes move only inside Update, between steps, so a node stays where it is
// while its callbacks run; killed nodes are freed only when no facility call is under way. A target
// index finds an object's tweens without a scan. Storage grown past the capacity by a peak is given
// back once the facility has needed far less for a while.
//
// Files: tween_engine.cpp (running, stepping, killing, handle operations), tween_storage.cpp
// (capacity, growth and shrinking, making a node), tween_sequence_building.cpp (timelines).
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/world.h"
#include "engine/tween/block_array.h"
#include "engine/tween/free_slots.h"
#include "engine/tween/target_index.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_node.h"

namespace seaside {

class TweenEngine {
public:
    static TweenEngine& Get() { return World::Current().Module<TweenEngine>(); }  // the current world's

    // --- facility ---------------------------------------------------------------------------------
    void Initialize() {  // registers the frame hook once and reserves the storage
        if (!_hookRegistered) RegisterHooks();
    }
    void SetCapacity(int tweens, int sequences);
    int TweenCapacity() const { return _tweenCapacity; }
    int SequenceCapacity() const { return _sequenceCapacity; }
    int AliveTweens() const { return _aliveTweens; }
    int AliveSequences() const { return _aliveSequences; }
    int ReservedNodes() const { return static_cast<int>(std::max<std::size_t>(_slots.size(), _running.Size())); }
    void SetDefaultEase(Ease ease) { _defaultEase = ease; }
    Ease DefaultEase() const { return _defaultEase; }
    void Update(float deltaTime, float unscaledDeltaTime);
    int KillTarget(ObjectId target, bool complete);
    void KillAll();
    bool IsTweening(ObjectId target) const;

    // --- creation (factories) ---------------------------------------------------------------------
    // A new playing root node of the given kind; fill its payload through Node().
    TweenId Create(TweenKind kind, float duration, ObjectId target) { return CreateNode(kind, duration, target).first; }
    std::pair<TweenId, TweenNode&> CreateNode(TweenKind kind, float duration, ObjectId target);
    TweenNode& Node(TweenId id) { return NodeOf(id.index); }
    // Where a new float tween's getter goes (read once, when it starts).
    FloatGetter& GetterOf(TweenId id, TweenNode& node) {
        node.flags |= TweenFlag::HasGetter;
        return _getters[id.index];
    }

    // --- handles ----------------------------------------------------------------------------------
    TweenNode* Find(TweenId id);  // the live node, or nullptr
    const TweenNode* Find(TweenId id) const;
    void SetCallback(TweenId id, TweenCallbackSlot slot, TweenCallback callback);
    void SetCurve(TweenId id, const AnimationCurve& curve);
    void SetTarget(TweenId id, ObjectId target);
    void SetTimeScale(TweenId id, float scale);
    void Play(TweenId id);
    void Pause(TweenId id);
    void Reverse(TweenId id);
    void Restart(TweenId id, bool includeDelay, bool play);
    void Goto(TweenId id, float position, bool andPlay);
    void Complete(TweenId id);
    void Kill(TweenId id, bool complete);
    bool IsPlaying(TweenId id) const;
    // Nested nodes follow their sequence: settings that change timing are refused (logged).
    bool RefuseIfNested(const TweenNode& node, const char* what) const;

    // --- sequences --------------------------------------------------------------------------------
    void Insert(TweenId sequence, float at, TweenId child, bool join, bool append);
    void Prepend(TweenId sequence, TweenId child);
    void AppendInterval(TweenId sequence, float seconds);
    void PrependInterval(TweenId sequence, float seconds);
    void InsertCallback(TweenId sequence, float at, TweenCallback callback, bool append);

private:
    static constexpr std::uint32_t BlockSize = 256;
    static constexpr std::uint32_t AtHome = 0xFFFFFFFEu;  // SlotEntry::where: in the slot's record
    static constexpr std::uint32_t Unused = 0xFFFFFFFFu;  // SlotEntry::where: free or killed

    struct SlotEntry {
        std::uint32_t generation = 1;  // handles hold a copy; bumped when the node is killed
        std::uint32_t where = Unused;  // position among the running nodes, AtHome or Unused
    };
    struct SlotRecord {
        TweenNode home;  // the node while it is not running
        TweenCold cold;
    };
    struct PendingFree {
        std::uint32_t slot;
        std::uint32_t timeline;  // its SequenceTimeline, or Unused
        std::uint32_t cold;      // TweenFlag::Cold bits: the parts of its TweenCold to clear
    };
    // Holds frees back while facility code (or a callback it runs) is on the stack.
    struct Busy {
        explicit Busy(TweenEngine& e) : engine(e) { ++engine._busy; }
        ~Busy() {
            if (--engine._busy == 0) engine.FlushFrees();
        }
        TweenEngine& engine;
    };

    friend struct detail::TypedModuleBox<TweenEngine>;
    TweenEngine() { RegisterHooks(); }
    void RegisterHooks();

    TweenNode& NodeOf(std::uint32_t slot) {
        const std::uint32_t where = _slots[slot].where;
        return where == AtHome ? _records[slot].home : _running[where];
    }
    const TweenNode& NodeOf(std::uint32_t slot) const { return const_cast<TweenEngine*>(this)->NodeOf(slot); }
    TweenCold& ColdOf(std::uint32_t slot) { return _records[slot].cold; }
    bool Alive(std::uint32_t slot, std::uint32_t generation) const {
        return _slots[slot].generation == generation && _slots[slot].where != Unused;
    }
    TweenId IdOf(std::uint32_t slot) const { return {slot, _slots[slot].generation}; }
    SequenceTimeline& TimelineOf(const TweenNode& node) { return *_timelines[node.payload.seq.timeline]; }
    TweenNode* FindSequence(TweenId id, const char* operation);

    // Storage.
    void ReserveSlots(std::uint32_t count);
    std::uint32_t TakeSlot() {
        if (_freeSlots.Empty()) ReserveSlots(static_cast<std::uint32_t>(_slots.size()) + BlockSize);
        return _freeSlots.Take();
    }
    std::uint32_t TakeRunningPosition() {
        if (_runningCount == _running.Size()) MakeRunningRoom();
        return _runningCount++;
    }
    void MakeRunningRoom();
    void DropDeadRunning();
    std::uint32_t AcquireTimeline();
    void WarnIfOverCapacity(bool sequence);
    bool OverCapacity(bool sequence) const {
        return sequence ? _aliveSequences > _sequenceCapacity && !_warnedSequences
                        : _aliveTweens > _tweenCapacity && !_warnedTweens;
    }
    void ShrinkIfOverReserved();
    void Shrink();

    // Running or waiting: nodes move only inside Update.
    void MarkPlaying(std::uint32_t slot, TweenNode& node);
    void ResumeQueued();
    void Park(TweenNode& node);
    void MoveRunning(TweenNode& node, std::uint32_t to);

    // Stepping. Each returns false once the node (or for MoveTimeline, the sequence) has died.
    bool StepWithinLoop(TweenNode& node, float dt);
    bool StepToQuietEnd(TweenNode& node, float dt);
    void UpdateRoot(std::uint32_t slot, TweenNode& node, float dt);
    bool GotoNode(std::uint32_t slot, TweenNode& node, float position, bool fromUpdate);
    bool GotoNested(std::uint32_t slot, float position);
    bool AdvanceSequence(std::uint32_t slot, int cycle, float cycleTime);
    bool MoveTimeline(std::uint32_t slot, float from, float to, bool rewinding);
    void Start(std::uint32_t slot, TweenNode& node);
    void Apply(TweenNode& node, int cycle, float cycleTime);
    float EasedProgress(const TweenNode& node, float t);
    // Runs a callback if the node has it; false once the node has died.
    bool Invoke(std::uint32_t slot, Delegate<void()> TweenCold::*callback, std::uint32_t flag) {
        return !NodeOf(slot).Has(flag) || InvokeSet(slot, callback, flag);
    }
    bool InvokeSet(std::uint32_t slot, Delegate<void()> TweenCold::*callback, std::uint32_t flag);

    void KillNode(std::uint32_t slot, bool callbacks);
    void Retire(std::uint32_t slot, TweenNode& node, std::uint32_t timeline);
    void FlushFrees();

    std::vector<SlotEntry> _slots;
    BlockArray<SlotRecord, BlockSize> _records;  // by slot
    BlockArray<FloatGetter, BlockSize> _getters;  // by slot: side by side, as churn creates them
    FreeSlots _freeSlots;
    std::uint32_t _generationFloor = 1;  // slots made again after a shrink start above every old handle
    BlockArray<TweenNode, BlockSize> _running;
    std::uint32_t _runningCount = 0;
    std::uint32_t _deadRunning = 0;  // killed since the last walk while among the running nodes
    TargetIndex _targets;
    std::vector<PendingFree> _pendingFree;
    std::vector<std::uint32_t> _resumeQueue;  // slots of waiting nodes played again
    std::vector<TweenId> _scratch;            // snapshots of a target's tweens, stacked when nested
    std::vector<std::unique_ptr<SequenceTimeline>> _timelines;
    std::vector<std::uint32_t> _freeTimelines;

    int _tweenCapacity = 512;
    int _sequenceCapacity = 128;
    int _aliveTweens = 0;
    int _aliveSequences = 0;
    int _overReservedUpdates = 0;
    bool _warnedTweens = false;
    bool _warnedSequences = false;
    bool _hookRegistered = false;
    int _busy = 0;
    Ease _defaultEase = Ease::OutQuad;
};

}  // namespace seaside
