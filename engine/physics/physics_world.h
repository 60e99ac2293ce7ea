#pragma once
// PhysicsWorld: the one owner of the physics state: collider slots, the broadphase tree, the trigger
// pairs of the last step, the buffered notifications and the layer settings: one per world
// (engine/core/world.h), gone with it; nothing of it lives anywhere else.
//
// Each fixed step (FramePhase::FixedStep) reads every collider's world pose. The broadphase is
// incremental: a collider whose bounds left its enlarged box in the tree is re-inserted and looks
// for new candidate partners (pairs with a trigger whose enlarged boxes overlap); only candidates
// with a side whose shape changed are tested again, the others keep last step's answer. Pairs that
// began or ended are buffered,
// sorted (exits first, then enters, each by the colliders' creation order) and dispatched in
// FramePhase::TriggerDispatch, after the step: gameplay never runs inside the broadphase.
// A collider that leaves the world sends its exits at once, even from inside a running dispatch.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_handle.h"
#include "engine/physics/dynamic_aabb_tree.h"
#include "engine/physics/shape_geometry.h"

namespace seaside {

class Collider;
class GameObject;
class Component;

enum class QueryTriggers { Ignore, Collide };

class PhysicsWorld {
public:
    static constexpr int LayerCount = 32;
    static PhysicsWorld& Get();

    // Membership (called by Collider when it is enabled on an active object and when it leaves).
    ColliderHandle Add(Collider& collider);
    void Remove(ColliderHandle handle);
    Collider* Resolve(ColliderHandle handle) const;
    std::size_t ColliderCount() const { return _liveCount; }

    // Layer settings. Layers collide unless a pair was switched off.
    void SetLayerCollision(int a, int b, bool collide);
    bool LayersCollide(int a, int b) const;
    std::uint32_t CollisionMask(int layer) const;
    void SetLayerName(int layer, std::string name);
    const std::string& LayerName(int layer) const;
    int NameToLayer(const std::string& name) const;  // -1 when no layer has that name
    const Vector3& Gravity() const { return _gravity; }
    void SetGravity(const Vector3& gravity) { _gravity = gravity; }
    // How far a collider's box in the broadphase reaches beyond its bounds (metres): a larger margin
    // re-inserts moving colliders less often and keeps more candidate pairs.
    void SetProxyMargin(float margin);

    // One physics step: poses read, moved proxies re-inserted and re-paired, changed pairs tested,
    // changes buffered.
    void Step();
    // Sends the buffered enters and exits.
    void DispatchEvents();
    // Rereads every pose and updates the tree when something changed since the last sync (a frame
    // began, a collider joined or left). Queries call it; the step always syncs.
    void EnsureSynced();
    void MarkStale() { _synced = false; }
    // Tears everything down: slots become stale, pairs and pending notifications are dropped,
    // settings return to their defaults.
    void Reset();

    // Queries over the last sync. A candidate passes when its layer is in mask and, unless
    // triggers == Collide, it is solid. skip excludes one collider (a body querying around itself).
    struct RayResult {
        Collider* collider = nullptr;
        float distance = 0;
        Vector3 normal{0, 1, 0};
    };
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, std::uint32_t mask,
                 QueryTriggers triggers, RayResult& out);
    // Appends the colliders overlapping the shape, in creation order.
    void Overlap(const WorldShape& shape, std::uint32_t mask, QueryTriggers triggers,
                 std::vector<Collider*>& out, const Collider* skip = nullptr);
    // Visits the cached shape of every solid collider whose bounds touch box and whose layer collides
    // with layer, except those on skipHierarchy or below it (a character body, its own object's
    // colliders and those of what it carries).
    template <class F>
    void ForEachSolidNear(const Aabb& box, int layer, const GameObject* skipHierarchy, F&& visit);

    // Numbers of the last step, for tests and benchmarks.
    std::size_t PairCount() const { return _pairs.size(); }
    std::size_t NarrowTestsLastStep() const { return _narrowTests; }
    std::size_t CandidatePairCount() const { return _candidateCount; }
    // Brute force over every pair of colliders (tests and benchmarks compare it with the broadphase).
    std::size_t CountPairsWithoutBroadphase();
    // Whether the last step's pairs are exactly those the test of every pair finds now.
    bool PairsMatchFullTest();

private:
    friend struct detail::TypedModuleBox<PhysicsWorld>;
    PhysicsWorld();
    // Whether the collider sits on root or below it (a body never collides with what it carries).
    static bool InHierarchy(const Collider& collider, const GameObject* root);

    struct Slot {
        Collider* collider = nullptr;
        std::uint32_t generation = 1;
        std::uint64_t sequence = 0;  // the collider's creation sequence: the stable order
        Collider::ShapeInputs inputs;  // what shape was made from
        std::uint64_t transformChanges = 0;  // the transform's and the collider's change counts
        std::uint64_t colliderChanges = 0;   // when inputs were read
        WorldShape shape;
        int layer = 0;
        bool trigger = false;
        const void* object = nullptr;  // the owning GameObject: its own colliders never pair
        std::int32_t proxy = DynamicAabbTree::Null;
        bool changed = false;  // shape, layer or trigger flag differ from the last step's
        bool queued = false;   // in the move buffer: looks for new partners at the next step
        std::uint32_t mark = 0;  // equal to _partnerMark: a partner of the slot being re-paired
        std::vector<std::uint32_t> partners;  // candidate pairs: slots whose enlarged boxes overlap
    };
    struct Event {
        Ref<Collider> first;
        Ref<Collider> second;
        bool enter;
        std::uint64_t firstSequence;
        std::uint64_t secondSequence;
    };

    void FullTest(std::vector<std::uint64_t>& out);
    void SortBySequence(std::size_t from);  // _near[from …] by the colliders' creation order
    bool Passes(const Slot& s, std::uint32_t mask, QueryTriggers triggers) const;
    bool CanPair(const Slot& a, const Slot& b) const;
    bool MayPair(const Slot& a, const Slot& b) const;  // CanPair with a trigger on one side
    void Sync();
    void SyncSlot(std::uint32_t index);
    void MarkChanged(std::uint32_t index);
    void Queue(std::uint32_t index);
    void UpdateCandidates();
    void Link(std::uint32_t a, std::uint32_t b);
    void Unlink(std::uint32_t a, std::uint32_t b);
    void UnlinkAt(std::uint32_t a, std::size_t at);  // a's partner at that index
    void UnlinkAll(std::uint32_t index);
    bool Touching(std::uint32_t a, std::uint32_t b);
    void FindPairs();
    void QueueEvent(std::uint32_t a, std::uint32_t b, bool enter);
    void SortNewEvents(std::size_t from);
    void DeliverNow(std::size_t from);
    void Deliver(Collider& self, Collider& other, bool enter);
    static std::uint64_t PairKey(std::uint32_t a, std::uint32_t b) {
        return a < b ? (std::uint64_t{a} << 32) | b : (std::uint64_t{b} << 32) | a;
    }

    std::vector<Slot> _slots;
    std::vector<std::uint32_t> _free;
    std::size_t _liveCount = 0;
    bool _synced = false;

    DynamicAabbTree _tree;
    float _margin = 0.5f;
    std::vector<std::uint32_t> _moved;    // the move buffer: slots to pair again at the next step
    std::vector<std::uint32_t> _changed;  // slots whose shape changed since the last step
    std::vector<std::uint32_t> _near;     // scratch of queries (a stack: queries may nest)
    std::size_t _candidateCount = 0;
    std::uint32_t _partnerMark = 0;  // a new value for each moved proxy re-paired

    std::vector<std::uint64_t> _pairs;   // sorted keys of the overlapping pairs of the last step
    std::vector<std::uint64_t> _found;   // scratch of a step: the pairs that are still touching
    std::vector<std::uint64_t> _retest;  // scratch: last step's pairs with a changed side
    std::vector<std::uint64_t> _fresh;   // scratch: this step's pairs with a changed side
    std::vector<Event> _events;
    std::size_t _dispatchCursor = 0;
    bool _dispatching = false;
    std::vector<Ref<Component>> _receivers;  // scratch of one delivery
    std::size_t _narrowTests = 0;

    std::uint32_t _collides[LayerCount];
    std::string _layerNames[LayerCount];
    Vector3 _gravity{0, -9.81f, 0};
};

// Visited in creation order, so the result never depends on where the tree put the colliders.
template <class F>
void PhysicsWorld::ForEachSolidNear(const Aabb& box, int layer, const GameObject* skipHierarchy, F&& visit) {
    EnsureSynced();
    const std::uint32_t mask = CollisionMask(layer);
    const std::size_t first = _near.size();
    _tree.Query(box, [&](std::uint32_t id) {
        const Slot& s = _slots[id];
        if (!s.collider || s.trigger || !(mask & (1u << s.layer))) return;
        if (!s.shape.bounds.Overlaps(box) || InHierarchy(*s.collider, skipHierarchy)) return;
        _near.push_back(id);
    });
    SortBySequence(first);
    for (std::size_t i = first; i < _near.size(); ++i) visit(_slots[_near[i]].shape);
    _near.resize(first);
}

}  // namespace seaside
