#pragma once
// TweenEngine: storage and stepping of every tween and sequence. Internal to engine/tween; the
// public faces are the Tween/Sequence handles, the Tweens factories and the Tweening functions.
//
// Storage: nodes live in fixed blocks that never move, so a callback may create tweens while the
// facility is iterating. Killed nodes are freed only when no facility call is under way, so the
// node whose callback is running stays intact until it returns.
#include <memory>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/tween/tween_node.h"

namespace seaside {

class TweenEngine {
public:
    static TweenEngine& Get();

    // --- facility ---------------------------------------------------------------------------------
    void Initialize();  // registers the frame hook once and reserves the storage
    void SetCapacity(int tweens, int sequences);
    int TweenCapacity() const { return _tweenCapacity; }
    int SequenceCapacity() const { return _sequenceCapacity; }
    int AliveTweens() const { return _aliveTweens; }
    int AliveSequences() const { return _aliveSequences; }
    void SetDefaultEase(Ease ease) { _defaultEase = ease; }
    Ease DefaultEase() const { return _defaultEase; }
    void Update(float deltaTime, float unscaledDeltaTime);
    int KillTarget(ObjectId target, bool complete);
    void KillAll();
    bool IsTweening(ObjectId target) const;

    // --- creation (factories) ---------------------------------------------------------------------
    // A new playing root node of the given kind; fill its payload through Node().
    TweenId Create(TweenKind kind, float duration, ObjectId target);
    TweenNode& Node(TweenId id) { return NodeAt(id.index); }
    TweenCold& Cold(TweenId id) { return ColdAt(id.index); }

    // --- handles ----------------------------------------------------------------------------------
    TweenNode* Find(TweenId id);  // the live node, or nullptr
    const TweenNode* Find(TweenId id) const;
    TweenCold* FindCold(TweenId id) { return Find(id) ? &ColdAt(id.index) : nullptr; }
    void SetCallback(TweenId id, TweenCallbackSlot slot, TweenCallback callback);
    void SetCurve(TweenId id, const AnimationCurve& curve);
    void Play(TweenId id);
    void Pause(TweenId id);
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
    struct Block {
        TweenNode nodes[BlockSize];
        TweenCold cold[BlockSize];
    };
    struct ActiveEntry {
        std::uint32_t index;
        std::uint32_t generation;
    };
    // Holds frees back while facility code (or a callback it runs) is on the stack.
    struct Busy {
        explicit Busy(TweenEngine& e) : engine(e) { ++engine._busy; }
        ~Busy() {
            if (--engine._busy == 0) engine.FlushFrees();
        }
        TweenEngine& engine;
    };

    TweenEngine() = default;

    TweenNode& NodeAt(std::uint32_t index) { return _blocks[index / BlockSize]->nodes[index % BlockSize]; }
    const TweenNode& NodeAt(std::uint32_t index) const {
        return _blocks[index / BlockSize]->nodes[index % BlockSize];
    }
    TweenCold& ColdAt(std::uint32_t index) { return _blocks[index / BlockSize]->cold[index % BlockSize]; }
    bool Alive(std::uint32_t index, std::uint32_t generation) const {
        const TweenNode& n = NodeAt(index);
        return n.generation == generation && n.state == NodeState::Alive;
    }
    SequenceTimeline& TimelineOf(const TweenNode& node) { return *_timelines[node.payload.seq.timeline]; }
    TweenNode* FindSequence(TweenId id, const char* operation);

    void ReserveNodes(std::size_t count);
    void AddBlock();
    void DropStaleEntries();
    std::uint32_t AcquireTimeline();
    void WarnIfOverCapacity(bool sequence);

    // Stepping. Each returns false once the node (or for MoveTimeline, the sequence) has died.
    bool StepWithinLoop(std::uint32_t index, TweenNode& node, float dt);
    void UpdateRoot(std::uint32_t index, float dt);
    bool GotoNode(std::uint32_t index, float position, bool fromUpdate);
    bool GotoNested(std::uint32_t index, float position);
    bool AdvanceSequence(std::uint32_t index, int cycle, float cycleTime);
    bool MoveTimeline(std::uint32_t index, float from, float to, bool rewinding);
    bool Start(std::uint32_t index);
    void Apply(TweenNode& node, TweenCold& cold, int cycle, float cycleTime);
    float EasedProgress(const TweenNode& node, const TweenCold& cold, float t) const;
    bool Invoke(std::uint32_t index, Delegate<void()> TweenCold::*callback);

    void KillNode(std::uint32_t index, bool callbacks);
    void FlushFrees();
    void Free(std::uint32_t index);

    std::vector<std::unique_ptr<Block>> _blocks;
    std::uint32_t _nodeCount = 0;      // slots in the blocks
    std::vector<std::uint32_t> _free;  // free slots, last out first
    std::vector<std::uint32_t> _pendingFree;
    std::vector<ActiveEntry> _active;  // root nodes, in creation order
    std::vector<std::unique_ptr<SequenceTimeline>> _timelines;
    std::vector<std::uint32_t> _freeTimelines;

    int _tweenCapacity = 512;
    int _sequenceCapacity = 128;
    int _aliveTweens = 0;
    int _aliveSequences = 0;
    bool _warnedTweens = false;
    bool _warnedSequences = false;
    bool _hookRegistered = false;
    int _busy = 0;
    bool _updating = false;
    std::uint32_t _serial = 0;  // counts updates
    Ease _defaultEase = Ease::OutQuad;
};

}  // namespace seaside
