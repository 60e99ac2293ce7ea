#pragma once
// PhaseHooks: the hooks engine modules plug into the frame's named slots. Hooks of one slot run in
// the order they were added. A hook may add or remove hooks while it runs: one removed during a run
// is not called again; one added to the running slot is called in the same run.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/frame_phase.h"

namespace seaside {

class PhaseHooks {
public:
    using Id = std::uint32_t;

    Id Add(FramePhase phase, std::function<void()> hook);
    void Remove(Id id);
    void Run(FramePhase phase);

private:
    struct Hook {
        Id id;  // 0 once removed
        std::unique_ptr<std::function<void()>> run;  // its own node: stays put while the slot grows
    };
    void Compact();

    std::array<std::vector<Hook>, kFramePhaseCount> _slots;
    Id _nextId = 1;
    int _running = 0;
    bool _removed = false;
};

}  // namespace seaside
