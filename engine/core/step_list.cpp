/*
 * Keeps the run order of one step. A component's slot says where it stands: unlisted, waiting in
 * _joining, or its index in _entries. Join only queues, and Settle merges the queue into the order
 * and rewrites the indices.
 */
#include "engine/core/step_list.h"

#include <algorithm>
#include <cassert>

namespace seaside {

void StepList::Join(Component& c) {
    std::uint32_t& slot = Slot(c);
    if (slot != kUnlisted) return;
    slot = kJoining;
    _joining.push_back(&c);
}

void StepList::Leave(Component& c) {
    std::uint32_t& slot = Slot(c);
    if (slot == kUnlisted) return;
    if (slot == kJoining) {
        _joining.erase(std::find(_joining.begin(), _joining.end(), &c));
    } else {
        // A visit may call this while Run walks _entries by index. Erasing would shift later
        // components and make their slots wrong, so the entry is only nulled.
        _entries[slot] = nullptr;
        ++_holes;
    }
    slot = kUnlisted;
}

void StepList::Settle() {
    assert(!_running && "a step pass cannot start inside another pass of the same step");
    if (_joining.empty() && _holes == 0) return;
    std::stable_sort(_joining.begin(), _joining.end(), Component::RunsBefore);
    _scratch.clear();
    _scratch.reserve(_entries.size() - _holes + _joining.size());
    auto listed = _entries.begin();
    auto joining = _joining.begin();
    // A merge of the two ordered lists that drops the holes.
    while (listed != _entries.end() || joining != _joining.end()) {
        if (listed != _entries.end() && !*listed) {
            ++listed;
        } else if (joining == _joining.end() ||
                   (listed != _entries.end() && !Component::RunsBefore(*joining, *listed))) {
            _scratch.push_back(*listed++);
        } else {
            _scratch.push_back(*joining++);
        }
    }
    _entries.swap(_scratch);
    // Merging shifts positions, so slots are renumbered: entries A, hole, D with B joining become
    // A, B, D with slots 0, 1, 2.
    for (std::size_t i = 0; i < _entries.size(); ++i) Slot(*_entries[i]) = static_cast<std::uint32_t>(i);
    _joining.clear();
    _holes = 0;
}

void StepList::Clear() {
    for (Component* c : _entries)
        if (c) Slot(*c) = kUnlisted;
    for (Component* c : _joining) Slot(*c) = kUnlisted;
    _entries.clear();
    _joining.clear();
    _holes = 0;
}

}  // namespace seaside
