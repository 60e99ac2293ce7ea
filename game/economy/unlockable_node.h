#pragma once
// UnlockableNode: one node of the unlock graph: a live object, a dependency group or a group
// collection. A node only goes from locked to unlocked.
//
// The nodes that wait for a node are its dependents. They are kept in one flat array of the graph
// (UnlockableGraph), so an unlock is propagated by a loop over a work list rather than by nested
// event raises: depth costs no stack, the walk touches little memory and allocates nothing. Only
// live objects carry an UnlockEvent for game code; for groups and collections, their dependents are
// the only listeners.
#include <cstdint>

namespace seaside {

class UnlockableNode {
public:
    enum class Kind : std::uint8_t { LiveObject, Group, Collection };

    bool Unlocked() const { return _unlocked; }
    Kind NodeKind() const { return _kind; }

protected:
    explicit UnlockableNode(Kind kind) : _kind(kind) {}

    bool _unlocked = false;

private:
    friend class UnlockableGraph;

    Kind _kind;
    std::uint32_t _firstDependent = 0;  // into the graph's dependents array
    std::uint32_t _dependentCount = 0;
};

}  // namespace seaside
