/*
 * Runs coroutines as slots of an entry table. Start takes over a coroutine and resumes it up to
 * its first wait, Resume records what it waits for, and three frame-phase passes resume those
 * whose wait is over. Finish destroys the coroutine and bumps the slot's generation, so old
 * handles go stale. A finished slot keeps its place in the start order until CompactOrder or Clear
 * removes it, and only then can be reused. Coroutine frames come from per-thread free lists.
 */
#include "engine/time/routine_scheduler.h"

#include <algorithm>
#include <new>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/time/time.h"

namespace seaside {
namespace {

// Coroutine frames are recycled by size class, so starting routines in steady state does not
// reach the heap after warm-up.
struct FramePool {
    static constexpr std::size_t Granule = 64;
    static constexpr std::size_t Classes = 64;  // frames up to 4 KiB are pooled
    std::vector<void*> free[Classes];

    FramePool() = default;
    FramePool(const FramePool&) = delete;
    FramePool& operator=(const FramePool&) = delete;
    ~FramePool() {
        for (auto& list : free)
            for (void* frame : list) ::operator delete(frame);
    }

    // Rounds up to whole granules: 100 bytes gives class 2, a 128-byte block.
    static std::size_t ClassOf(std::size_t size) { return (size + Granule - 1) / Granule; }
};

// A cache of memory, not world state: each thread keeps its own, as routines of a world run on its
// thread.
FramePool& Pool() {
    thread_local FramePool pool;
    return pool;
}

}  // namespace

void* detail::AllocateRoutineFrame(std::size_t size) {
    const std::size_t c = FramePool::ClassOf(size);
    // The largest pooled class is 63, or 4032 bytes. FreeRoutineFrame has to make the same test on
    // the same size, or a block would end up in the wrong list.
    if (c >= FramePool::Classes) return ::operator new(size);
    auto& list = Pool().free[c];
    if (!list.empty()) {
        void* frame = list.back();
        list.pop_back();
        return frame;
    }
    return ::operator new(c * FramePool::Granule);
}

void detail::FreeRoutineFrame(void* frame, std::size_t size) {
    const std::size_t c = FramePool::ClassOf(size);
    if (c >= FramePool::Classes) {
        ::operator delete(frame);
        return;
    }
    Pool().free[c].push_back(frame);
}

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrows the exception in flight to read its message. It goes no further than this
        // function, and the finished flag makes Resume release the slot.
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("A routine stopped on an exception: ") + e.what());
    } catch (...) {
        Log::Error("A routine stopped on an unknown exception");
    }
    finished = true;
}

bool RoutineHandle::IsRunning() const { return RoutineScheduler::Get().IsRunning(*this); }

WaitRequest ToWaitRequest(const RoutineHandle& other) {
    // The request holds the address of the handle, not a copy, so that handle must outlive the
    // wait. An empty handle counts as not running, which meets the condition.
    return {WaitKind::Condition, 0, {[](const void* d) { return !static_cast<const RoutineHandle*>(d)->IsRunning(); }, &other}};
}

RoutineScheduler& RoutineScheduler::Get() { return World::Current().Routines(); }

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    std::uint32_t slot;
    if (!_free.empty()) {
        slot = _free.back();
        _free.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(_entries.size());
        _entries.push_back({});
    }
    Entry& e = _entries[slot];
    e.handle = h;
    e.owner = owner;
    e.wait = {};
    e.active = true;
    e.resuming = false;
    e.stopRequested = false;
    _order.push_back(slot);
    ++_running;
    if (owner) ++owner->_routineCount;
    // Taken before Resume, because a routine that ends without waiting is finished inside that
    // call: the handle then holds, say, generation 1 while the entry is at 2, and IsRunning
    // returns false.
    const RoutineHandle handle{slot, e.generation};
    Resume(slot);  // runs synchronously up to its first wait
    return handle;
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    if (handle.slot == 0 || handle.slot >= _entries.size()) return false;
    const Entry& e = _entries[handle.slot];
    return e.active && e.generation == handle.generation && !e.stopRequested;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!IsRunning(handle)) return;
    Entry& e = _entries[handle.slot];
    // A routine that stops itself is still executing, so its frame can't be destroyed here.
    if (e.resuming) {
        e.stopRequested = true;  // finished when its resumption returns
    } else {
        Finish(handle.slot);
    }
}

void RoutineScheduler::StopAll(const Component* owner) {
    if (!owner) return;
    for (std::uint32_t slot : _order) {
        Entry& e = _entries[slot];
        if (!e.active || e.owner != owner) continue;
        if (e.resuming) {
            e.stopRequested = true;
        } else {
            Finish(slot);
        }
    }
}

void RoutineScheduler::Resume(std::uint32_t slot) {
    {
        Entry& e = _entries[slot];
        e.resuming = true;
        e.wait = {};
        Routine::Handle h = e.handle;
        h.resume();  // may start other routines and grow _entries: re-fetch below
    }
    Entry& e = _entries[slot];
    e.resuming = false;
    if (e.stopRequested || e.handle.promise().finished) {
        Finish(slot);
        return;
    }
    e.wait = e.handle.promise().wait;
    e.waitFrame = Time::FrameCount();
    // Turns the wait into an absolute time: 0.5 s begun at 10.0 wakes at 10.5 on the game clock,
    // which stands still at time scale 0.
    if (e.wait.kind == WaitKind::Seconds) e.wakeAt = Time::TimeSinceStart() + e.wait.seconds;
    if (e.wait.kind == WaitKind::SecondsRealtime) e.wakeAt = Time::UnscaledTime() + e.wait.seconds;
}

void RoutineScheduler::Finish(std::uint32_t slot) {
    Entry& e = _entries[slot];
    if (!e.active) return;
    // Copied out because the entry is cleared first and destroy() comes last: destructors that
    // call back into the scheduler find this slot already finished.
    Routine::Handle h = e.handle;
    Component* owner = e.owner;
    e.active = false;
    e.handle = {};
    e.owner = nullptr;
    ++e.generation;
    // Reused at once, the slot would be in _order twice, and a pass could resume its new routine
    // from both places.
    _pendingFree.push_back(slot);  // reusable once its place in _order is gone
    --_running;
    _orderDirty = true;
    if (owner && owner->_routineCount > 0) --owner->_routineCount;
    h.destroy();  // runs the destructors of the routine's locals
}

bool RoutineScheduler::Ready(const Entry& e, std::uint64_t frame) const {
    if (e.waitFrame >= frame) return false;  // never in the frame in which the wait began
    switch (e.wait.kind) {
        case WaitKind::None:  // waiting on no wait object resumes at the next frame, never hangs
        case WaitKind::NextFrame: return true;
        case WaitKind::Seconds: return Time::TimeSinceStart() + 1e-9 >= e.wakeAt;
        case WaitKind::SecondsRealtime: return Time::UnscaledTime() + 1e-9 >= e.wakeAt;
        case WaitKind::Condition: return e.wait.condition.test && e.wait.condition.test(e.wait.condition.data);
        // Fixed-step and end-of-frame waits end up here, as their own passes resume them.
        default: return false;
    }
}

void RoutineScheduler::ResumeFrameWaits() {
    const std::uint64_t frame = Time::FrameCount();
    // The count is fixed up front, so routines started during the pass are left for a later one.
    const std::size_t count = _order.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t slot = _order[i];
        const Entry& e = _entries[slot];
        if (e.active && !e.resuming && Ready(e, frame)) Resume(slot);
    }
    CompactOrder();
}

void RoutineScheduler::ResumeFixedStepWaits() {
    const std::size_t count = _order.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t slot = _order[i];
        const Entry& e = _entries[slot];
        // There is no frame check, so a routine that waits for a fixed step again can resume at
        // the next step of the same frame.
        if (e.active && !e.resuming && e.wait.kind == WaitKind::FixedStep) Resume(slot);
    }
    CompactOrder();
}

void RoutineScheduler::ResumeEndOfFrameWaits() {
    const std::size_t count = _order.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t slot = _order[i];
        const Entry& e = _entries[slot];
        if (e.active && !e.resuming && e.wait.kind == WaitKind::EndOfFrame) Resume(slot);
    }
    CompactOrder();
}

void RoutineScheduler::CompactOrder() {
    if (!_orderDirty) return;
    std::erase_if(_order, [this](std::uint32_t slot) { return !_entries[slot].active; });
    _free.insert(_free.end(), _pendingFree.begin(), _pendingFree.end());
    _pendingFree.clear();
    _orderDirty = false;
}

// Entries and their generations are kept, so handles from before the clear stay stale when slots
// are reused.
void RoutineScheduler::Clear() {
    for (std::uint32_t slot : std::vector<std::uint32_t>(_order))
        if (_entries[slot].active) Finish(slot);
    _order.clear();
    _free.insert(_free.end(), _pendingFree.begin(), _pendingFree.end());
    _pendingFree.clear();
    _orderDirty = false;
}

}  // namespace seaside
