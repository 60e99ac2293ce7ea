/*
 * Keeps colliders in reusable slots, finds the overlaps that involve a trigger on each step and
 * turns changes between steps into enter and exit calls. Sync copies shape, layer and trigger flag
 * from the live colliders into their slots and rebuilds the grid; pair finding and queries then
 * work on those copies. Step merges the previous sorted pair list with the new one and queues the
 * differences, which DispatchEvents delivers later. Slot indices tie the parts together: they are
 * grid ids, stamp indices and the two halves of a pair key, so a slot's pairs must be dropped
 * before its index is reused.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"

namespace seaside {
namespace {

// Bit n of a layer's row says whether it collides with layer n, so a row of ones collides with
// everything.
constexpr std::uint32_t AllLayers = 0xffffffffu;
// LayerName returns a reference, so its answer for an invalid layer must outlive the call.
const std::string NoName;

// Must come before any shift or array access by a caller's layer number: shifting a 32-bit value
// by 32 or more, or by a negative count, is undefined.
bool ValidLayer(int layer) {
    return layer >= 0 && layer < PhysicsWorld::LayerCount;
}

}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
    static PhysicsWorld* world = new PhysicsWorld();  // lives as long as the frame hooks that call it
    return *world;
}

PhysicsWorld::PhysicsWorld() {
    // The collision rows have no initialiser in the class, so this call also gives them their
    // first values.
    Reset();
    // A new frame may have moved anything: the first query of the frame rereads the poses.
    Application::AddPhaseHook(FramePhase::Input, [] { PhysicsWorld::Get().MarkStale(); });
    Application::AddPhaseHook(FramePhase::FixedStep, [] { PhysicsWorld::Get().Step(); });
    Application::AddPhaseHook(FramePhase::TriggerDispatch, [] { PhysicsWorld::Get().DispatchEvents(); });
    Application::AddPhaseHook(FramePhase::Reset, [] { PhysicsWorld::Get().Reset(); });
}

void PhysicsWorld::Reset() {
    // The slots themselves stay, because their generations are what makes old handles fail. The
    // free list is refilled from the highest index down and Add takes from its back: three slots
    // give 2, 1, 0, so slot 0 is handed out first.
    _free.clear();
    for (std::size_t i = _slots.size(); i-- > 0;) {
        Slot& s = _slots[i];
        if (s.collider) ++s.generation;  // handles still held by colliders now refer to nothing
        s.collider = nullptr;
        s.object = nullptr;
        _free.push_back(static_cast<std::uint32_t>(i));
    }
    _liveCount = 0;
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
    _grid.SetCellSize(4.0f);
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
        // Queries index the stamps by slot, so both arrays must grow together. Zero reads as not
        // yet visited, because the query counter is incremented before its value is used.
        _stamp.resize(_slots.size(), 0);
    }
    Slot& s = _slots[index];
    s.collider = &collider;
    s.sequence = collider.CreationSequence();
    s.object = collider.gameObject();
    ++_liveCount;
    _synced = false;
    // The generation is not changed here: Remove or Reset advanced it when the slot was last
    // emptied, so older handles to this index already fail in Resolve.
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
    // Exits are queued while the slot is still filled, since QueueEvent reads the collider and its
    // sequence from there. The surviving keys are packed forward in place and so stay sorted,
    // which the merge in Step relies on.
    for (std::uint64_t key : _pairs) {
        // The upper half of a key is the lower slot index and the lower half the higher one: slots
        // 5 and 2 are stored as 2 then 5.
        const auto a = static_cast<std::uint32_t>(key >> 32), b = static_cast<std::uint32_t>(key);
        if (a == index || b == index) {
            QueueEvent(a, b, false);
        } else {
            _pairs[kept++] = key;
        }
    }
    _pairs.resize(kept);
    SortNewEvents(firstNew);

    // The slot is released before any handler runs. A handler may therefore add a collider that
    // takes this index, or call Remove with the same handle again, which then returns early; the
    // queued events refer to colliders, not slots.
    Slot& s = _slots[index];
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
    // Both rows are written so that the matrix stays symmetric: switching off 3 and 5 clears bit 5
    // in row 3 and bit 3 in row 5. No resync is needed, as the rows are read at test time; a pair
    // that may no longer collide gets its exit from the next step.
    _collides[a] = collide ? _collides[a] | bitB : _collides[a] & ~bitB;
    _collides[b] = collide ? _collides[b] | bitA : _collides[b] & ~bitA;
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

void PhysicsWorld::SetCellSize(float size) {
    // Written as a negated comparison so that NaN is refused too, since every ordered comparison
    // with NaN is false.
    if (!(size > 0.0f) || !std::isfinite(size)) {
        Log::Error("The physics grid cell size must be a positive number");
        return;
    }
    _grid.SetCellSize(size);
    _synced = false;
}

// --- the step ----------------------------------------------------------------------------------------

void PhysicsWorld::EnsureSynced() {
    if (!_synced) Sync();
}

// Colliders are visited in ascending slot order, so the id lists come out ascending, and the ids
// and bounds stay parallel by position. A pose, layer or trigger flag changed afterwards is not
// seen until the next sync.
void PhysicsWorld::Sync() {
    _gridIds.clear();
    _gridBounds.clear();
    _triggers.clear();
    for (std::uint32_t i = 0; i < _slots.size(); ++i) {
        Slot& s = _slots[i];
        if (!s.collider) continue;
        s.shape = s.collider->ComputeWorldShape();
        s.layer = s.collider->GetGameObject().Layer();
        s.trigger = s.collider->IsTrigger();
        _gridIds.push_back(i);
        _gridBounds.push_back(s.shape.bounds);
        if (s.trigger) _triggers.push_back(i);
    }
    _grid.Build(_gridIds, _gridBounds);
    _synced = true;
}

// Testing one row is enough because SetLayerCollision keeps the matrix symmetric.
bool PhysicsWorld::CanPair(const Slot& a, const Slot& b) const {
    return a.object != b.object && (_collides[a.layer] & (1u << b.layer)) != 0;
}

void PhysicsWorld::FindPairs() {
    _found.clear();
    _narrowTests = 0;
    for (std::uint32_t t : _triggers) {
        const Slot& ts = _slots[t];
        const std::uint32_t query = ++_query;
        _grid.QueryBox(ts.shape.bounds, [&](std::uint32_t c) {
            // A collider can span several cells and be offered more than once. Comparing its stamp
            // with this query's number drops repeats without clearing the array between queries.
            if (_stamp[c] == query || c == t) return;
            _stamp[c] = query;
            const Slot& cs = _slots[c];
            if (cs.trigger && c < t) return;  // two triggers: the lower slot's query finds the pair
            // Overlap checks the bounds as well, but doing it here first keeps pairs with separate
            // bounds out of the narrow test count.
            if (!CanPair(ts, cs) || !ts.shape.bounds.Overlaps(cs.shape.bounds)) return;
            ++_narrowTests;
            if (ShapeGeometry::Overlap(ts.shape, cs.shape)) _found.push_back(PairKey(t, c));
        });
    }
    // Each key occurs once: stamps drop repeats within a query, and the slot rule above keeps two
    // triggers from both reporting their pair.
    std::sort(_found.begin(), _found.end());
}

std::size_t PhysicsWorld::CountPairsWithoutBroadphase() {
    Sync();
    std::size_t count = 0;
    for (std::uint32_t i : _gridIds)
        for (std::uint32_t j : _gridIds) {
            // Takes each unordered pair once. With three live slots of which one is a trigger,
            // three pairs are visited and the solid one is skipped, leaving two to test.
            if (j <= i) continue;
            const Slot& a = _slots[i];
            const Slot& b = _slots[j];
            if (!a.trigger && !b.trigger) continue;
            if (CanPair(a, b) && ShapeGeometry::Overlap(a.shape, b.shape)) ++count;
        }
    return count;
}

void PhysicsWorld::Step() {
    Sync();
    FindPairs();
    // Sorted old and new pairs: what only the old list has ended, what only the new one has began.
    const std::size_t firstNew = _events.size();
    std::size_t i = 0, j = 0;
    // With old keys 10 and 20 and new keys 20 and 30, 10 gets an exit, 20 advances both lists
    // silently and 30 gets an enter.
    while (i < _pairs.size() || j < _found.size()) {
        if (j == _found.size() || (i < _pairs.size() && _pairs[i] < _found[j])) {
            // The slots of an old pair are still occupied by the same colliders, because Remove
            // drops every pair of a slot before freeing it.
            QueueEvent(static_cast<std::uint32_t>(_pairs[i] >> 32), static_cast<std::uint32_t>(_pairs[i]),
                       false);
            ++i;
        } else if (i == _pairs.size() || _found[j] < _pairs[i]) {
            QueueEvent(static_cast<std::uint32_t>(_found[j] >> 32), static_cast<std::uint32_t>(_found[j]),
                       true);
            ++j;
        } else {
            ++i;
            ++j;
        }
    }
    // Only this step's events are sorted; notifications still waiting from before keep their place
    // ahead of them.
    SortNewEvents(firstNew);
    _pairs.swap(_found);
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
    // Refuses a zero or NaN direction and a negative or NaN distance. A distance of zero is
    // allowed and finds shapes at the origin.
    if (!(length > 1e-9f) || !(maxDistance >= 0.0f)) return false;
    const Vector3 dir = direction / length;
    EnsureSynced();
    const std::uint32_t query = ++_query;
    float best = maxDistance;
    const Slot* bestSlot = nullptr;
    RayHitInfo bestHit;
    // Each return hands the nearest distance so far back to the grid walk. It starts at
    // maxDistance and never grows, because the shape test refuses hits beyond best.
    _grid.QueryRay(origin, dir, maxDistance, [&](std::uint32_t id) -> float {
        if (_stamp[id] == query) return best;
        _stamp[id] = query;
        const Slot& s = _slots[id];
        if (!s.collider || !Passes(s, mask, triggers)) return best;
        RayHitInfo hit;
        // A hit at exactly best is still accepted, which is why ties have to be settled below.
        if (!ShapeGeometry::Raycast(s.shape, origin, dir, best, hit)) return best;
        // Equal distances go to the older collider, whatever order the cells were walked in.
        if (bestSlot && hit.distance == best && s.sequence > bestSlot->sequence) return best;
        best = hit.distance;
        bestSlot = &s;
        bestHit = hit;
        return best;
    });
    // On a miss, out is left untouched.
    if (!bestSlot) return false;
    out.collider = bestSlot->collider;
    out.distance = bestHit.distance;
    out.normal = bestHit.normal;
    return true;
}

void PhysicsWorld::Overlap(const WorldShape& shape, std::uint32_t mask, QueryTriggers triggers,
                           std::vector<Collider*>& out, const Collider* skip) {
    EnsureSynced();
    // Only the part appended here is sorted, so results the caller already had in out keep their
    // order.
    const std::size_t first = out.size();
    const std::uint32_t query = ++_query;
    _grid.QueryBox(shape.bounds, [&](std::uint32_t id) {
        if (_stamp[id] == query) return;
        _stamp[id] = query;
        const Slot& s = _slots[id];
        if (!s.collider || s.collider == skip || !Passes(s, mask, triggers)) return;
        if (ShapeGeometry::Overlap(shape, s.shape)) out.push_back(s.collider);
    });
    std::sort(
        out.begin() + static_cast<std::ptrdiff_t>(first), out.end(),
        [](const Collider* a, const Collider* b) { return a->CreationSequence() < b->CreationSequence(); });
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
