#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"

namespace seaside {
namespace {

constexpr std::uint32_t AllLayers = 0xffffffffu;
constexpr std::size_t InitialPartnerCapacity = 16;
// LayerName returns a reference, so its answer for an invalid layer must outlive the call.
const std::string NoName;

// Must come before any shift or array access by a caller's layer number: shifting a 32-bit value
// by 32 or more, or by a negative count, is undefined.
bool ValidLayer(int layer) {
    return layer >= 0 && layer < PhysicsWorld::LayerCount;
}

}  // namespace

SEASIDE_WORLD_MODULE(PhysicsWorld, WorldOrder::Physics);

PhysicsWorld& PhysicsWorld::Get() { return World::Current().Module<PhysicsWorld>(); }

PhysicsWorld::PhysicsWorld() {
    Reset();
    // A new frame may have moved anything: the first query of the frame rereads the poses.
    Application::AddPhaseHook(FramePhase::Input, [this] { MarkStale(); });
    Application::AddPhaseHook(FramePhase::FixedStep, [this] { Step(); });
    Application::AddPhaseHook(FramePhase::TriggerDispatch, [this] { DispatchEvents(); });
    // The world is going: colliders leave without exits, as nobody is left to hear them.
    Application::AddPhaseHook(FramePhase::Reset, [this] { Reset(); });
}

void PhysicsWorld::Reset() {
    _free.clear();
    for (std::size_t i = _slots.size(); i-- > 0;) {
        Slot& s = _slots[i];
        if (s.collider) ++s.generation;  // handles still held by colliders now refer to nothing
        s.collider = nullptr;
        s.object = nullptr;
        s.proxy = DynamicAabbTree::Null;
        s.changed = s.queued = false;
        s.partners.clear();
        _free.push_back(static_cast<std::uint32_t>(i));
    }
    _liveCount = 0;
    _tree.Clear();
    _moved.clear();
    _changed.clear();
    _near.clear();
    _candidateCount = 0;
    _pairs.clear();
    _found.clear();
    _events.clear();
    _dispatchCursor = 0;
    _dispatching = false;
    _receivers.clear();
    _synced = false;
    std::fill(std::begin(_collides), std::end(_collides), AllLayers);
    for (std::string& name : _layerNames) name.clear();
    _layerNames[0] = "Default";
    _gravity = Vector3(0, -9.81f, 0);
    _margin = 0.5f;
}

// --- membership ------------------------------------------------------------------------------------

ColliderHandle PhysicsWorld::Add(Collider& collider) {
    std::uint32_t index;
    if (!_free.empty()) {
        index = _free.back();
        _free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(_slots.size());
        _slots.emplace_back();
        // Room for the usual number of candidates, so that pairing in the step seldom allocates.
        _slots.back().partners.reserve(InitialPartnerCapacity);
    }
    Slot& s = _slots[index];
    s.collider = &collider;
    s.sequence = collider.CreationSequence();
    s.object = collider.gameObject();
    ++_liveCount;
    _synced = false;
    return {index, s.generation};
}

// A handle is good only while its generation matches the slot's. For example, a handle to slot 3
// with generation 1 gives null once Remove has raised that slot to 2, even if another collider has
// moved in.
Collider* PhysicsWorld::Resolve(ColliderHandle handle) const {
    if (handle.slot >= _slots.size()) return nullptr;
    const Slot& s = _slots[handle.slot];
    return s.generation == handle.generation ? s.collider : nullptr;
}

void PhysicsWorld::Remove(ColliderHandle handle) {
    if (!Resolve(handle)) return;  // stale: already gone, or the world was reset
    const std::uint32_t index = handle.slot;
    // Every volume the collider was in hears its exit, while both colliders still exist.
    const std::size_t firstNew = _events.size();
    std::size_t kept = 0;
    for (std::uint64_t key : _pairs) {
        const auto a = static_cast<std::uint32_t>(key >> 32), b = static_cast<std::uint32_t>(key);
        if (a == index || b == index) {
            QueueEvent(a, b, false);
        } else {
            _pairs[kept++] = key;
        }
    }
    _pairs.resize(kept);
    SortNewEvents(firstNew);

    Slot& s = _slots[index];
    UnlinkAll(index);
    if (s.proxy != DynamicAabbTree::Null) _tree.DestroyProxy(s.proxy);
    s.proxy = DynamicAabbTree::Null;
    s.collider = nullptr;
    s.object = nullptr;
    ++s.generation;
    _free.push_back(index);
    --_liveCount;
    _synced = false;
    // Sent now, even from inside a running dispatch: a collider destroyed by a handler outside a
    // frame is gone the moment the handler returns.
    DeliverNow(firstNew);
}

// Sends the events from the given index to the end and then cuts them off, leaving earlier ones
// for DispatchEvents. A handler may remove another collider and so enter this again; the inner
// call trims back to its own start, and the outer loop continues with its list as it was.
void PhysicsWorld::DeliverNow(std::size_t from) {
    for (std::size_t i = from; i < _events.size(); ++i) {
        const Event e = _events[i];  // a copy: handlers may append (and deliver) more
        if (Collider* a = e.first.Get(); a && e.second.Get()) Deliver(*a, *e.second.Get(), e.enter);
        // Both references are looked up again, because the handlers of the first delivery may have
        // destroyed either collider.
        if (Collider* b = e.second.Get(); b && e.first.Get()) Deliver(*b, *e.first.Get(), e.enter);
    }
    _events.resize(from);
}

// --- layers ------------------------------------------------------------------------------------------

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    if (!ValidLayer(a) || !ValidLayer(b)) {
        Log::Error("Physics layers are 0 … 31, not " + std::to_string(a) + " and " + std::to_string(b));
        return;
    }
    const auto bitA = 1u << a, bitB = 1u << b;
    const std::uint32_t before = _collides[a];
    _collides[a] = collide ? _collides[a] | bitB : _collides[a] & ~bitB;
    _collides[b] = collide ? _collides[b] | bitA : _collides[b] & ~bitA;
    if (_collides[a] == before) return;
    // Candidates follow the layers: the next step pairs every collider again.
    for (std::uint32_t i = 0; i < _slots.size(); ++i)
        if (_slots[i].collider && _slots[i].proxy != DynamicAabbTree::Null) {
            MarkChanged(i);
            Queue(i);
        }
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
    return ValidLayer(a) && ValidLayer(b) && (_collides[a] & (1u << b)) != 0;
}

std::uint32_t PhysicsWorld::CollisionMask(int layer) const {
    // An invalid layer gets an empty mask, which matches no collider.
    return ValidLayer(layer) ? _collides[layer] : 0u;
}

void PhysicsWorld::SetLayerName(int layer, std::string name) {
    if (!ValidLayer(layer)) {
        Log::Error("Physics layers are 0 … 31, not " + std::to_string(layer));
        return;
    }
    _layerNames[layer] = std::move(name);
}

const std::string& PhysicsWorld::LayerName(int layer) const {
    return ValidLayer(layer) ? _layerNames[layer] : NoName;
}

int PhysicsWorld::NameToLayer(const std::string& name) const {
    // Unnamed layers hold empty strings, so without this check an empty name would match the first
    // of them. If two layers share a name, the lower number wins.
    if (name.empty()) return -1;
    for (int i = 0; i < LayerCount; ++i)
        if (_layerNames[i] == name) return i;
    return -1;
}

void PhysicsWorld::SetProxyMargin(float margin) {
    if (!(margin >= 0.0f) || !std::isfinite(margin)) {
        Log::Error("The physics proxy margin must be a number of metres, 0 or more");
        return;
    }
    _margin = margin;
}

// --- the step ----------------------------------------------------------------------------------------

void PhysicsWorld::EnsureSynced() {
    if (!_synced) Sync();
}

void PhysicsWorld::Sync() {
    for (std::uint32_t i = 0; i < _slots.size(); ++i)
        if (_slots[i].collider) SyncSlot(i);
    _synced = true;
}

namespace {
bool SameShape(const WorldShape& x, const WorldShape& y) {
    return x.kind == y.kind && x.center == y.center && x.axes == y.axes && x.halfExtents == y.halfExtents &&
           x.a == y.a && x.b == y.b && x.radius == y.radius;
}
}  // namespace

// Rereads one collider; a changed shape is tested again at the next step, and a box that left its
// proxy moves the proxy and looks for new partners.
void PhysicsWorld::SyncSlot(std::uint32_t index) {
    Slot& s = _slots[index];
    const Collider& collider = *s.collider;
    const int layer = collider.GetGameObject().Layer();
    const bool trigger = collider.IsTrigger();
    const bool placed = s.proxy != DynamicAabbTree::Null && layer == s.layer && trigger == s.trigger;
    // Most colliders stand still: with neither their transform nor their own inputs changed since
    // the last read, nothing they are made from can differ.
    const std::uint64_t transformChanges = collider.GetTransform().ChangeCount();
    const std::uint64_t colliderChanges = collider.ChangeCount();
    if (placed && transformChanges == s.transformChanges && colliderChanges == s.colliderChanges) return;
    s.transformChanges = transformChanges;
    s.colliderChanges = colliderChanges;
    // A change may put back what was there: the same inputs make the same shape.
    const Collider::ShapeInputs inputs = collider.CurrentShapeInputs();
    if (placed && inputs == s.inputs) return;
    s.inputs = inputs;
    const WorldShape shape = s.collider->ShapeFrom(inputs);
    if (s.proxy == DynamicAabbTree::Null) {
        s.shape = shape;
        s.layer = layer;
        s.trigger = trigger;
        s.proxy = _tree.CreateProxy(shape.bounds, _margin, index);
        MarkChanged(index);
        Queue(index);
        return;
    }
    if (layer == s.layer && trigger == s.trigger && SameShape(shape, s.shape)) return;
    // A collider that became a trigger, or moved to another layer, pairs with colliders it never
    // looked at.
    if (trigger != s.trigger || layer != s.layer) Queue(index);
    const Vector3 displacement = shape.center - s.shape.center;
    s.shape = shape;
    s.layer = layer;
    s.trigger = trigger;
    MarkChanged(index);
    if (_tree.MoveProxy(s.proxy, shape.bounds, _margin, displacement)) Queue(index);
}

void PhysicsWorld::MarkChanged(std::uint32_t index) {
    if (_slots[index].changed) return;
    _slots[index].changed = true;
    _changed.push_back(index);
}

void PhysicsWorld::Queue(std::uint32_t index) {
    if (_slots[index].queued) return;
    _slots[index].queued = true;
    _moved.push_back(index);
}

void PhysicsWorld::Link(std::uint32_t a, std::uint32_t b) {
    _slots[a].partners.push_back(b);
    _slots[b].partners.push_back(a);
    ++_candidateCount;
}

void PhysicsWorld::Unlink(std::uint32_t a, std::uint32_t b) {
    const std::vector<std::uint32_t>& pa = _slots[a].partners;
    UnlinkAt(a, static_cast<std::size_t>(std::find(pa.begin(), pa.end(), b) - pa.begin()));
}

void PhysicsWorld::UnlinkAt(std::uint32_t a, std::size_t at) {
    std::vector<std::uint32_t>& pa = _slots[a].partners;
    const std::uint32_t b = pa[at];
    std::vector<std::uint32_t>& pb = _slots[b].partners;
    // Order among partners does not matter: swap with the last.
    pa[at] = pa.back();
    pa.pop_back();
    *std::find(pb.begin(), pb.end(), a) = pb.back();
    pb.pop_back();
    --_candidateCount;
}

void PhysicsWorld::UnlinkAll(std::uint32_t index) {
    while (!_slots[index].partners.empty()) UnlinkAt(index, _slots[index].partners.size() - 1);
}

// The move buffer: each moved proxy drops partners its enlarged box no longer reaches and links
// with the new ones it reaches that may pair with it (a trigger on one side, colliding layers, two
// objects).
void PhysicsWorld::UpdateCandidates() {
    for (std::uint32_t m : _moved) {
        Slot& ms = _slots[m];
        ms.queued = false;
        if (!ms.collider) continue;  // left the world after it moved
        const Aabb& fat = _tree.FatBounds(ms.proxy);
        for (std::size_t i = ms.partners.size(); i-- > 0;) {
            const std::uint32_t p = ms.partners[i];
            if (!MayPair(ms, _slots[p]) || !fat.Overlaps(_tree.FatBounds(_slots[p].proxy))) UnlinkAt(m, i);
        }
        // The partners kept are marked, so each collider the query meets is known or new at a glance.
        if (++_partnerMark == 0) {  // wrapped: no slot may keep a mark that could come round again
            for (Slot& s : _slots) s.mark = 0;
            _partnerMark = 1;
        }
        const std::uint32_t mark = _partnerMark;
        for (std::uint32_t p : ms.partners) _slots[p].mark = mark;
        _tree.Query(fat, [&](std::uint32_t other) {
            const Slot& os = _slots[other];
            if (other == m || os.mark == mark || !MayPair(ms, os)) return;
            Link(m, other);
            MarkChanged(m);  // a new candidate is tested at this step
        });
    }
    _moved.clear();
}

// Testing one row is enough because SetLayerCollision keeps the matrix symmetric.
bool PhysicsWorld::CanPair(const Slot& a, const Slot& b) const {
    return a.object != b.object && (_collides[a.layer] & (1u << b.layer)) != 0;
}

bool PhysicsWorld::MayPair(const Slot& a, const Slot& b) const {
    return (a.trigger || b.trigger) && CanPair(a, b);
}

bool PhysicsWorld::Touching(std::uint32_t a, std::uint32_t b) {
    const Slot& sa = _slots[a];
    const Slot& sb = _slots[b];
    if (!MayPair(sa, sb) || !sa.shape.bounds.Overlaps(sb.shape.bounds)) return false;
    ++_narrowTests;
    return ShapeGeometry::Overlap(sa.shape, sb.shape);
}

// The touching pairs of this step: last step's pairs between unchanged colliders stand; every
// candidate with a changed side is tested again. _found ends sorted.
void PhysicsWorld::FindPairs() {
    _found.clear();
    _retest.clear();
    _fresh.clear();
    _narrowTests = 0;
    for (std::uint64_t key : _pairs) {
        const bool changed = _slots[key >> 32].changed || _slots[static_cast<std::uint32_t>(key)].changed;
        (changed ? _retest : _found).push_back(key);
    }
    for (std::uint32_t c : _changed) {
        for (std::uint32_t p : _slots[c].partners) {
            if (_slots[p].changed && p < c) continue;  // both changed: the lower slot tests the pair
            if (Touching(c, p)) _fresh.push_back(PairKey(c, p));
        }
    }
    std::sort(_fresh.begin(), _fresh.end());
}

void PhysicsWorld::FullTest(std::vector<std::uint64_t>& out) {
    Sync();
    for (std::uint32_t i = 0; i < _slots.size(); ++i)
        for (std::uint32_t j = i + 1; j < _slots.size(); ++j) {
            const Slot& a = _slots[i];
            const Slot& b = _slots[j];
            if (!a.collider || !b.collider || (!a.trigger && !b.trigger)) continue;
            if (CanPair(a, b) && ShapeGeometry::Overlap(a.shape, b.shape)) out.push_back(PairKey(i, j));
        }
}

std::size_t PhysicsWorld::CountPairsWithoutBroadphase() {
    _found.clear();
    FullTest(_found);
    return _found.size();
}

bool PhysicsWorld::PairsMatchFullTest() {
    _found.clear();
    FullTest(_found);
    return _found == _pairs;
}

void PhysicsWorld::Step() {
    Sync();
    UpdateCandidates();
    FindPairs();
    // Last step's pairs with a changed side against this step's: what only the old list has ended,
    // what only the new one has began.
    const std::size_t firstNew = _events.size();
    std::size_t i = 0, j = 0;
    while (i < _retest.size() || j < _fresh.size()) {
        if (j == _fresh.size() || (i < _retest.size() && _retest[i] < _fresh[j])) {
            QueueEvent(static_cast<std::uint32_t>(_retest[i] >> 32), static_cast<std::uint32_t>(_retest[i]), false);
            ++i;
        } else if (i == _retest.size() || _fresh[j] < _retest[i]) {
            QueueEvent(static_cast<std::uint32_t>(_fresh[j] >> 32), static_cast<std::uint32_t>(_fresh[j]), true);
            ++j;
        } else {
            ++i;
            ++j;
        }
    }
    SortNewEvents(firstNew);
    // The new pair list: the standing pairs and the fresh ones, both sorted.
    _pairs.resize(_found.size() + _fresh.size());
    std::merge(_found.begin(), _found.end(), _fresh.begin(), _fresh.end(), _pairs.begin());
    for (std::uint32_t c : _changed) _slots[c].changed = false;
    _changed.clear();
}

void PhysicsWorld::QueueEvent(std::uint32_t a, std::uint32_t b, bool enter) {
    const Slot* first = &_slots[a];
    const Slot* second = &_slots[b];
    // Slots are reused, so their order says nothing about age. If slot 0 holds sequence 9 and slot
    // 4 holds sequence 3, the collider in slot 4 becomes the first. The sequences are copied into
    // the event, so sorting never has to touch the colliders.
    if (second->sequence < first->sequence) std::swap(first, second);
    _events.push_back({Ref<Collider>(first->collider), Ref<Collider>(second->collider), enter,
                       first->sequence, second->sequence});
}

void PhysicsWorld::SortNewEvents(std::size_t from) {
    std::sort(_events.begin() + static_cast<std::ptrdiff_t>(from), _events.end(),
              [](const Event& x, const Event& y) {
                  if (x.enter != y.enter) return !x.enter;  // exits first
                  if (x.firstSequence != y.firstSequence) return x.firstSequence < y.firstSequence;
                  return x.secondSequence < y.secondSequence;
              });
}

// --- dispatch ----------------------------------------------------------------------------------------

void PhysicsWorld::DispatchEvents() {
    // A nested call from a handler must not run, or it would clear the list and cursor that the
    // outer loop is using.
    if (_dispatching) return;
    _dispatching = true;
    // Exits of colliders that leave while this runs are appended and sent at once (DeliverNow),
    // then dropped again, so the cursor only ever meets the step's own notifications.
    while (_dispatchCursor < _events.size()) {
        // Copied, and the cursor advanced, before any handler runs: a handler that removes a
        // collider appends to the list, which may reallocate it.
        const Event e = _events[_dispatchCursor++];
        if (Collider* a = e.first.Get(); a && e.second.Get()) Deliver(*a, *e.second.Get(), e.enter);
        if (Collider* b = e.second.Get(); b && e.first.Get()) Deliver(*b, *e.first.Get(), e.enter);
    }
    _events.clear();
    _dispatchCursor = 0;
    _dispatching = false;
}

void PhysicsWorld::Deliver(Collider& self, Collider& other, bool enter) {
    // Handlers may add, remove, disable or destroy components: walk handles taken beforehand.
    // The receivers are a stack frame of _receivers: a handler may cause a nested delivery.
    const Ref<Collider> selfRef(&self), otherRef(&other);
    const std::size_t first = _receivers.size();
    const auto& components = self.GetGameObject().Components();
    // Starts at index 1, so the component at index 0 is not notified.
    for (std::size_t i = 1; i < components.size(); ++i) _receivers.emplace_back(components[i].get());
    const std::size_t end = _receivers.size();
    for (std::size_t i = first; i < end; ++i) {
        // Looked up by index each time, as a nested delivery may grow and reallocate the vector.
        // Its entries lie beyond end and are trimmed before it returns.
        Component* c = _receivers[i].Get();
        // Checked before every handler, since the previous one may have destroyed either collider,
        // and other is passed on by reference.
        if (!selfRef || !otherRef) break;
        if (!c || !c->IsAwake() || !c->Enabled() || c->IsDestroyPending()) continue;
        if (enter) {
            c->OnTriggerEnter(other);
        } else {
            c->OnTriggerExit(other);
        }
    }
    _receivers.resize(first);
}

// --- queries -----------------------------------------------------------------------------------------

bool PhysicsWorld::Passes(const Slot& s, std::uint32_t mask, QueryTriggers triggers) const {
    return (mask & (1u << s.layer)) != 0 && (triggers == QueryTriggers::Collide || !s.trigger);
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                           std::uint32_t mask, QueryTriggers triggers, RayResult& out) {
    const float length = glm::length(direction);
    if (!(length > 1e-9f) || !(maxDistance >= 0.0f)) return false;
    const Vector3 dir = direction / length;
    EnsureSynced();
    float best = maxDistance;
    const Slot* bestSlot = nullptr;
    RayHitInfo bestHit;
    _tree.RayCast(origin, dir, maxDistance, [&](std::uint32_t id) -> float {
        const Slot& s = _slots[id];
        if (!s.collider || !Passes(s, mask, triggers)) return best;
        RayHitInfo hit;
        if (!ShapeGeometry::Raycast(s.shape, origin, dir, best, hit)) return best;
        // Equal distances go to the older collider, whatever order the tree was walked in.
        if (bestSlot && hit.distance == best && s.sequence > bestSlot->sequence) return best;
        best = hit.distance;
        bestSlot = &s;
        bestHit = hit;
        return best;
    });
    if (!bestSlot) return false;
    out.collider = bestSlot->collider;
    out.distance = bestHit.distance;
    out.normal = bestHit.normal;
    return true;
}

void PhysicsWorld::Overlap(const WorldShape& shape, std::uint32_t mask, QueryTriggers triggers,
                           std::vector<Collider*>& out, const Collider* skip) {
    EnsureSynced();
    const std::size_t first = out.size();
    _tree.Query(shape.bounds, [&](std::uint32_t id) {
        const Slot& s = _slots[id];
        if (!s.collider || s.collider == skip || !Passes(s, mask, triggers)) return;
        if (ShapeGeometry::Overlap(shape, s.shape)) out.push_back(s.collider);
    });
    std::sort(
        out.begin() + static_cast<std::ptrdiff_t>(first), out.end(),
        [](const Collider* a, const Collider* b) { return a->CreationSequence() < b->CreationSequence(); });
}

void PhysicsWorld::SortBySequence(std::size_t from) {
    std::sort(_near.begin() + static_cast<std::ptrdiff_t>(from), _near.end(),
              [&](std::uint32_t a, std::uint32_t b) { return _slots[a].sequence < _slots[b].sequence; });
}

// Climbs from the collider's own object through its parents, so root itself counts as inside. A
// null root contains nothing, which means nothing is skipped.
bool PhysicsWorld::InHierarchy(const Collider& collider, const GameObject* root) {
    if (!root) return false;
    for (const Transform* t = &collider.GetTransform(); t; t = t->Parent())
        if (&t->GetGameObject() == root) return true;
    return false;
}

}  // namespace seaside
