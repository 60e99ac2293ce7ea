#pragma once
// StepList: the components that run one per-frame step (FixedUpdate, Update or LateUpdate), in run
// order: ascending creation order, then creation sequence. A component is listed only while its
// type overrides the step, it has started and it is active and enabled, so a pass costs what runs,
// not what exists. Joining takes effect at the start of the next pass; leaving takes effect at once
// (the entry becomes a hole that the next pass closes). Passes allocate nothing in steady state.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"

namespace seaside {

class StepList {
public:
    // Slot values a component keeps per list besides its index.
    static constexpr std::uint32_t kUnlisted = UINT32_MAX;
    static constexpr std::uint32_t kJoining = UINT32_MAX - 1;

    explicit StepList(ComponentStepIndex step) : _step(step) {}
    StepList(const StepList&) = delete;
    StepList& operator=(const StepList&) = delete;

    void Join(Component& component);
    void Leave(Component& component);
    bool Contains(const Component& component) const { return Slot(component) != kUnlisted; }

    // One pass: joins and holes are settled, then every listed component is visited in order.
    template <class Visit>
    void Run(Visit&& visit) {
        Settle();
        _running = true;
        for (std::size_t i = 0; i < _entries.size(); ++i)
            if (Component* c = _entries[i]) visit(*c);
        _running = false;
    }

    std::size_t Count() const { return _entries.size() - _holes + _joining.size(); }
    void Clear();  // a fresh world: every component unlisted

private:
    std::uint32_t& Slot(Component& c) const { return c._stepSlots[static_cast<int>(_step)]; }
    std::uint32_t Slot(const Component& c) const { return c._stepSlots[static_cast<int>(_step)]; }
    void Settle();

    ComponentStepIndex _step;
    std::vector<Component*> _entries;  // in run order; nullptr where a component left
    std::vector<Component*> _joining;  // joined since the last pass
    std::vector<Component*> _scratch;
    std::size_t _holes = 0;
    bool _running = false;
};

}  // namespace seaside
