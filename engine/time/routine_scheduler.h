#pragma once
// RoutineScheduler: runs the timed routines of every component. Routines resume in the order in
// which they were started; a routine never resumes in the frame in which it began to wait, except
// for the end-of-frame and fixed-step waits.
#include <cstdint>
#include <vector>

#include "engine/time/routine.h"

namespace seaside {

class RoutineScheduler {
public:
    static RoutineScheduler& Get();

    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component* owner);
    bool IsRunning(RoutineHandle handle) const;
    std::size_t RunningCount() const { return _running; }

    // Frame phases.
    void ResumeFrameWaits();   // next frame, seconds, real-time seconds, conditions
    void ResumeFixedStepWaits();
    void ResumeEndOfFrameWaits();
    // Destroys every routine (Application::Reset).
    void Clear();

private:
    struct Entry {
        Routine::Handle handle;
        Component* owner = nullptr;
        std::uint32_t generation = 1;
        WaitRequest wait;
        double wakeAt = 0;
        std::uint64_t waitFrame = 0;
        bool active = false;
        bool resuming = false;
        bool stopRequested = false;
    };

    void Resume(std::uint32_t slot);
    void Finish(std::uint32_t slot);
    bool Ready(const Entry& e, std::uint64_t frame) const;
    void CompactOrder();

    std::vector<Entry> _entries{Entry{}};  // slot 0 unused: an empty handle
    std::vector<std::uint32_t> _free;
    std::vector<std::uint32_t> _pendingFree;
    std::vector<std::uint32_t> _order;  // active slots in start order
    std::size_t _running = 0;
    bool _orderDirty = false;
};

}  // namespace seaside
