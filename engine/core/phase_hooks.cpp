/*
 * Keeps one ordered list of callbacks per frame phase and runs a phase's list on request. Remove
 * only zeroes a hook's id; Compact erases the marked entries once no Run is under way, so the
 * index a running loop holds stays right.
 */
#include "engine/core/phase_hooks.h"

namespace seaside {

const char* FramePhaseName(FramePhase phase) {
    switch (phase) {
        case FramePhase::Input: return "Input";
        case FramePhase::FixedStep: return "FixedStep";
        case FramePhase::TriggerDispatch: return "TriggerDispatch";
        case FramePhase::Navigation: return "Navigation";
        case FramePhase::Animation: return "Animation";
        case FramePhase::Tweens: return "Tweens";
        case FramePhase::CameraBrain: return "CameraBrain";
        case FramePhase::Render: return "Render";
        case FramePhase::EndOfFrame: return "EndOfFrame";
        case FramePhase::Reset: return "Reset";
    }
    return "?";
}

PhaseHooks::Id PhaseHooks::Add(FramePhase phase, std::function<void()> hook) {
    const Id id = _nextId++;
    _slots[static_cast<int>(phase)].push_back({id, std::make_unique<std::function<void()>>(std::move(hook))});
    return id;
}

void PhaseHooks::Remove(Id id) {
    for (auto& slot : _slots)
        for (Hook& hook : slot)
            if (hook.id == id) {
                hook.id = 0;
                _removed = true;
                if (_running == 0) Compact();
                return;
            }
}

void PhaseHooks::Run(FramePhase phase) {
    std::vector<Hook>& slot = _slots[static_cast<int>(phase)];
    if (slot.empty()) return;
    ++_running;
    for (std::size_t i = 0; i < slot.size(); ++i) {
        if (slot[i].id == 0) continue;
        // Refers to the function's own heap node, not to the Hook: a hook that adds to this slot
        // may make the vector reallocate while it is still executing.
        std::function<void()>& run = *slot[i].run;
        run();
    }
    // Runs can nest, so erasing waits for the outermost.
    if (--_running == 0 && _removed) Compact();
}

void PhaseHooks::Compact() {
    for (auto& slot : _slots) std::erase_if(slot, [](const Hook& h) { return h.id == 0; });
    _removed = false;
}

}  // namespace seaside
